// Every frame the raster presents, on the shipped battle (the main loop's frames and a whole
// computer's turn) and with every hex full, compared with a plain painter of the test's own
// that is handed the same drawing calls: it fills black, copies every drawn pixel of each
// picture, plots lines and text pixel by pixel, and at each flip its frame must be the one
// presented. So a cheaper raster has to present the very same pixels, whatever it skips, and
// a failure names the frame and its first differing pixel. The frames are hashed as well, with
// values taken with the plain raster of before: those catch any change in what the game draws,
// the art generator's pictures included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "computer/computer_turn.h"
#include "computer/move_search.h"
#include "display/redraw_frame.h"
#include "display/screen.h"
#include "display/units.h"
#include "platform/backend.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/raster/drawing_tap.h"
#include "platform/raster/font_8x16.h"
#include "platform/raster/raster.h"
#include "state/game_state.h"
#include "support/game_pictures.h"

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr std::size_t pixel_count = static_cast<std::size_t>(screen_width) * screen_height;

// --- The painter -------------------------------------------------------------------------

std::vector<uint32_t> painted(pixel_count, black);

// The raster's rule for positions: rounded to the nearest pixel, and nowhere when far
// outside any screen.
bool to_pixel(double value, long long& pixel) {
    if (!(value > -1e9 && value < 1e9)) {
        return false;
    }
    pixel = std::llround(value);
    return true;
}

void paint_pixel(long long x, long long y, uint32_t colour) {
    if (x >= 0 && x < screen_width && y >= 0 && y < screen_height) {
        painted[static_cast<std::size_t>(y * screen_width + x)] = colour;
    }
}

void paint_clear() {
    painted.assign(pixel_count, black);
}

void paint_image(int handle, double x, double y, int /*frame*/) {
    const Picture* picture = picture_from_handle(handle);
    long long left = 0, top = 0;
    if (picture == nullptr || !to_pixel(x, left) || !to_pixel(y, top)) {
        return;
    }
    for (int py = 0; py < picture->height; ++py) {
        for (int px = 0; px < picture->width; ++px) {
            const uint32_t pixel = picture->pixels[static_cast<std::size_t>(py) * picture->width +
                                                   static_cast<std::size_t>(px)];
            if ((pixel >> 24) >= 128) {
                paint_pixel(left + px, top + py, pixel);
            }
        }
    }
}

// The one-pixel line of an integer error walk from end to end.
void paint_line(double x1, double y1, double x2, double y2, int last) {
    long long x = 0, y = 0, end_x = 0, end_y = 0;
    if (!to_pixel(x1, x) || !to_pixel(y1, y) || !to_pixel(x2, end_x) || !to_pixel(y2, end_y)) {
        return;
    }
    const long long dx = std::llabs(end_x - x);
    const long long dy = -std::llabs(end_y - y);
    long long error = dx + dy;
    while (x != end_x || y != end_y) {
        paint_pixel(x, y, white);
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += x < end_x ? 1 : -1;
        }
        if (twice <= dx) {
            error += dx;
            y += y < end_y ? 1 : -1;
        }
    }
    if (last == 1) {
        paint_pixel(end_x, end_y, white);
    }
}

void paint_text(const std::string& text, double x, double y) {
    long long left = 0, top = 0;
    if (!to_pixel(x, left) || !to_pixel(y, top)) {
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        if (code < font_first_char || code > font_last_char) {
            continue;
        }
        for (int row = 0; row < font_cell_height; ++row) {
            for (int column = 0; column < font_cell_width; ++column) {
                if (font_8x16[code - font_first_char][row] & (0x80 >> column)) {
                    paint_pixel(left + static_cast<long long>(i) * font_cell_width + column,
                                top + row, white);
                }
            }
        }
    }
}

const DrawingTap painter = {paint_clear, paint_image, paint_line, paint_text};

// --- Each presented frame against the painter's --------------------------------------------

long frames_presented = 0;
long frames_differing = 0;
std::string first_difference;
uint64_t frames_hash = 0;

void compare_presented_frame(int sync) {
    headless_backend().present(sync);
    const uint32_t* pixels = presented_pixels();
    ++frames_presented;
    // FNV-1a over every pixel of every presented frame, in order.
    for (std::size_t i = 0; i < pixel_count; ++i) {
        frames_hash = (frames_hash ^ pixels[i]) * 0x100000001B3ull;
    }
    for (std::size_t i = 0; i < pixel_count; ++i) {
        if (pixels[i] != painted[i]) {
            if (++frames_differing == 1) {
                char text[160];
                std::snprintf(text, sizeof text,
                              "frame %ld: first differing pixel (%zu, %zu): expected 0x%08X, "
                              "got 0x%08X",
                              frames_presented, i % screen_width, i / screen_width,
                              static_cast<unsigned>(painted[i]), static_cast<unsigned>(pixels[i]));
                first_difference = text;
            }
            break;
        }
    }
}

class Frames : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both frames black from here on, the painter's too.
        ASSERT_TRUE(start_shipped_battle()) << "the game folder " << GAME_DIR;
        static Backend comparing = headless_backend();
        comparing.present = compare_presented_frame;
        install_backend(comparing);
        drawing_tap = &painter;
        paint_clear();
        frames_presented = 0;
        frames_differing = 0;
        first_difference.clear();
        frames_hash = 0xCBF29CE484222325ull;
    }
    void TearDown() override {
        drawing_tap = nullptr;
        install_backend(headless_backend());
    }

    static void main_loop_frame() {
        clear_screen();
        draw_screen();
        draw_stack_strips();
        flip_screen(-1);
    }

    static void expect_frames_painted(long count) {
        EXPECT_EQ(frames_presented, count);
        EXPECT_EQ(frames_differing, 0) << first_difference << "; " << frames_differing << " of "
                                       << frames_presented << " frames differ from the painter's";
    }
};

TEST_F(Frames, TheShippedBattleAndTheComputersTurnArePixelForPixelAsBefore) {
    main_loop_frame();
    main_loop_frame();
    phase = phase_fight;
    ai_pick_x = 0;
    ai_pick_y = 0;
    ai_fail_count = 0;
    set_random_state(20251221);
    computer_turn();
    main_loop_frame();
    expect_frames_painted(309);
    EXPECT_EQ(frames_hash, 8510853101783966048u);
}

TEST_F(Frames, EveryHexFullIsPixelForPixelAsBefore) {
    fill_every_hex();
    main_loop_frame();
    redraw_frame();
    sel_x = 9;
    sel_y = 5;
    target_x = 10;
    target_y = 5;
    redraw_frame();
    main_loop_frame();
    clear_screen();
    flip_screen(-1);  // a frame of nothing but the clear
    redraw_frame();   // drawn over the black
    expect_frames_painted(6);
    EXPECT_EQ(frames_hash, 9146532429068508914u);
}

}  // namespace
