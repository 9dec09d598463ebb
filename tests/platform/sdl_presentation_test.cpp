// The real backend on SDL's dummy driver, counting its frames as the desktop measurements do.
// It runs in a child process: SDL is started once per process and the backend ends it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/presentation/child_process.h"
#include "platform/raster/raster.h"
#include "platform/window/sdl.h"

namespace {

// The dummy display is 1024 x 768: the window holds the frame pixel for pixel.
bool window_shows_presented_frame() {
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr || surface->w != screen_width || surface->h != screen_height) {
        return false;
    }
    for (int y = 0; y < screen_height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < screen_width; ++x) {
            if ((row[x] & 0xFFFFFFu) != (presented_pixels()[y * screen_width + x] & 0xFFFFFFu)) {
                return false;
            }
        }
    }
    return true;
}

// Standard error of the child that plays the frames.
std::string error_output_of_frames() {
    ChildProcess child([](int answer) -> int {
        dup2(answer, STDERR_FILENO);
        alarm(20);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("VARNHOLT_PRESENT_STATS", "1", 1);
        use_sdl_backend();
        start_platform();
        open_graphics(1024, 768, 32, 60, 0);
        key_hit(27);  // takes in the window's own first events: shown, exposed
        const int square = create_solid_picture(20, 20, 0xFF112233u);
        for (int x : {100, 100, 100, 200}) {
            clear_screen();
            draw_image(square, x, 100, 0);
            flip_screen(-1);
        }
        SDL_Event expose{};
        expose.type = SDL_WINDOWEVENT;
        expose.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&expose);
        key_hit(27);
        for (int i = 0; i < 2; ++i) {
            clear_screen();
            draw_image(square, 200, 100, 0);
            flip_screen(-1);
        }
        // A change after the expose goes to the window alone: what it shows is the frame.
        clear_screen();
        draw_image(square, 300, 400, 0);
        flip_screen(-1);
        std::fprintf(stderr, "window shows the frame: %s\n",
                     window_shows_presented_frame() ? "yes" : "no");
        end_program();
    });
    std::string output = child.read_answer();
    child.wait();
    return output;
}

TEST(SdlPresentation, UploadsOnlyChangedFramesRepaintsOnExposeAndCountsEveryFlip) {
    const std::string output = error_output_of_frames();
    EXPECT_NE(output.find("present counts: flips 7 uploads 3 repaints 1\n"), std::string::npos)
        << output;
    EXPECT_NE(output.find("window shows the frame: yes\n"), std::string::npos) << output;
}

}  // namespace
