// The real game's backend: a full-screen window showing the shared raster, input from SDL
// events. Everything is drawn into the raster; SDL only uploads and presents it.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/presentation/sdl_presentation.h"
#include "platform/screen_size.h"
#include "platform/window/display_cause.h"
#include "platform/window/sdl.h"
#include "platform/window/window_input.h"
#include "platform/window/x11_window.h"

namespace {

struct Display {
    bool started = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    WindowInput input;
};

Display display;

[[noreturn]] void no_display(const std::string& cause) {
    std::fprintf(stderr, "varnholt70: %s\n", cause.c_str());
    std::fflush(stderr);
    SDL_Quit();
    std::exit(1);
}

std::string with_sdl_error(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// Whether SDL_VIDEODRIVER (a comma-separated list) names this driver.
bool driver_asked_for(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked == nullptr) {
        return false;
    }
    const std::string list = asked;
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (SDL_strcasecmp(list.substr(from, comma - from).c_str(), driver) == 0) {
            return true;
        }
        from = comma + 1;
    }
    return false;
}

// Probing for a display, the libraries under SDL print their own complaints (libwayland's
// about XDG_RUNTIME_DIR, say) on standard error; what went wrong is told in one line below.
bool init_quietly() {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) {
        dup2(null, STDERR_FILENO);
    }
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    std::fflush(stderr);
    if (saved >= 0 && null >= 0) {
        dup2(saved, STDERR_FILENO);
    }
    if (null >= 0) {
        close(null);
    }
    if (saved >= 0) {
        close(saved);
    }
    return started;
}

void start() {
    if (display.started) {
        return;
    }
    start_sdl_presentation();
    if (!init_quietly()) {
        no_display(with_sdl_error("cannot start the display"));
    }
    display.started = true;
    // Without a display SDL falls back to drivers that show nothing: the game would run blind.
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* blind : {"offscreen", "dummy"}) {
        if (driver != nullptr && SDL_strcasecmp(driver, blind) == 0 && !driver_asked_for(blind)) {
            no_display(
                missing_display_cause(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")));
        }
    }
}

int open_display(int width, int height, int, int, int) {
    start();
    display.window =
        SDL_CreateWindow("Varnholt 70", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                         height, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (display.window == nullptr) {
        no_display(with_sdl_error("cannot open a full-screen window"));
    }
    return 1;
}

// The renderer waits for the renderer probe's answer. So that the probe runs while the first
// pictures load, it is made at the window's first use: the first input query or frame.
void finish_opening() {
    if (display.renderer != nullptr || display.window == nullptr) {
        return;
    }
    display.renderer = create_sdl_renderer(display.window);
    if (display.renderer == nullptr) {
        no_display(with_sdl_error("cannot draw into the window"));
    }
    // The raster keeps its size; the renderer scales it to the screen, letterboxed, with the
    // pictures' bilinear filtering.
    SDL_RenderSetLogicalSize(display.renderer, screen_width, screen_height);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    display.texture = create_sdl_frame_texture(display.renderer, display.window);
    if (display.texture == nullptr) {
        no_display(with_sdl_error("cannot make the frame texture"));
    }
    // Only now: making the renderer may have replaced the X window by another.
    watch_x_window(display.window);
    int window_x = 0;
    int window_y = 0;
    const Uint32 buttons = SDL_GetMouseState(&window_x, &window_y);
    float logical_x = 0;
    float logical_y = 0;
    SDL_RenderWindowToLogical(display.renderer, window_x, window_y, &logical_x, &logical_y);
    display.input.start((buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0,
                        (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0, static_cast<int>(logical_x),
                        static_cast<int>(logical_y));
}

// 0 for the left button, 1 for the right, -1 for any other.
int button_index(Uint8 button) {
    return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : -1;
}

// Takes in one of the window's events. Motion and button events arrive already in game
// pixels under the logical size; SDL_GetMouseState would give window pixels.
void take_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // the window's close button, SIGTERM and SIGINT
            display.input.quit_requested();
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
                display.input.escape_pressed();
            }
            break;
        case SDL_MOUSEMOTION:
            display.input.pointer_moved(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            display.input.button_changed(button_index(event.button.button),
                                         event.type == SDL_MOUSEBUTTONDOWN, event.button.x,
                                         event.button.y);
            break;
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            note_sdl_window_event(event);
            break;
        default:
            break;
    }
}

// The queries answer from what was taken in at the frame's Escape test and in waits. The
// flips take events in too, so that the window keeps answering and a quit request is seen
// wherever the game is; what the buttons did then waits for the game's next question.
void pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        take_event(event);
    }
    if (x_window_gone()) {
        display.input.quit_requested();
    }
}

// A wait for a release sleeps until the window has news; the timeout is only a safety net
// for a signal that wakes no wait.
void sleep_on_events() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 100) != 0) {
        take_event(event);
    }
    pump_events();
}

// The close button, SIGTERM, SIGINT and the window gone end the game at the next frame, also
// in a sweep or the computer's turn: the game keeps nothing to save. Escape waits for the main
// loop's test.
void present(int) {
    finish_opening();
    display.input.frame_shown();
    pump_events();
    if (display.input.quit()) {
        end_program();
    }
    present_sdl_frame(display.renderer, display.texture);
}

int pointer_x() {
    finish_opening();
    return display.input.mouse_x();
}

int pointer_y() {
    finish_opening();
    return display.input.mouse_y();
}

int button_down(int which) {
    finish_opening();
    return (which == 1 || which == 2) && display.input.mouse_down(which - 1) ? 1 : 0;
}

void wait_release(int which) {
    finish_opening();
    if (which == 1 || which == 2) {
        display.input.wait_for_release(which - 1, sleep_on_events);
    }
}

int key_presses(int key) {
    if (key != 27) {
        return 0;
    }
    finish_opening();
    display.input.escape_test_begins();
    pump_events();
    return display.input.escape_test();
}

void finish() {
    finish_sdl_presentation();
    if (x_window_gone()) {
        // SDL would wait forever for the gone window to be hidden; the process ends anyway.
        display = Display{};
        return;
    }
    if (display.texture != nullptr) {
        SDL_DestroyTexture(display.texture);
    }
    if (display.renderer != nullptr) {
        SDL_DestroyRenderer(display.renderer);
    }
    if (display.window != nullptr) {
        SDL_DestroyWindow(display.window);
    }
    if (display.started) {
        SDL_Quit();
    }
    display = Display{};
}

const Backend backend{
    .start = start,
    .open = open_display,
    .present = present,
    .mouse_x = pointer_x,
    .mouse_y = pointer_y,
    .mouse_down = button_down,
    .wait_for_release = wait_release,
    .key_hit = key_presses,
    .finish = finish,
};

}  // namespace

void use_sdl_backend() {
    install_backend(backend);
}
