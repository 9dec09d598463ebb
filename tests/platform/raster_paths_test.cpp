// The raster's shortcuts (covered rows never cleared, the flip swapping frames, the background
// composed once) against a plain model that paints every pixel, over many frames built of
// the same steps as the game's: the background mostly repeating, the frames often repeating
// whole, with and without a clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/raster/raster.h"

namespace {

using Pixels = std::vector<uint32_t>;
constexpr uint32_t black = 0xFF000000u;
constexpr std::size_t frame_size = static_cast<std::size_t>(screen_width) * screen_height;

struct ModelPicture {
    int width;
    int height;
    Pixels pixels;
    int handle = 0;
};

// What the raster must show: every drawn pixel of alpha at least one half, made opaque.
struct Model {
    Pixels back = Pixels(frame_size, black);
    Pixels shown = Pixels(frame_size, black);

    void draw(const ModelPicture& picture, int left, int top) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const uint32_t pixel = picture.pixels[y * picture.width + x];
                const int sx = left + x;
                const int sy = top + y;
                if ((pixel >> 24) >= 128 && sx >= 0 && sx < screen_width && sy >= 0 &&
                    sy < screen_height) {
                    back[sy * screen_width + sx] = pixel | black;
                }
            }
        }
    }
    // Pixels a line or text paints, as found on an empty frame.
    void paint_white(const std::vector<std::size_t>& at) {
        for (std::size_t i : at) {
            back[i] = 0xFFFFFFFFu;
        }
    }
};

ModelPicture make(int width, int height, uint32_t seed, bool holes) {
    ModelPicture picture{width, height, Pixels(static_cast<std::size_t>(width) * height)};
    std::mt19937 random(seed);
    for (uint32_t& pixel : picture.pixels) {
        const uint32_t alpha = holes ? (random() % 3 == 0 ? 0x10u : 0xC0u) : 0xFFu;
        pixel = (alpha << 24) | (random() & 0xFFFFFFu);
    }
    picture.handle = create_picture(width, height, picture.pixels);
    return picture;
}

struct Pictures {
    ModelPicture board;        // covers rows 0..499
    ModelPicture panel;        // and 500..767
    ModelPicture wide;         // covers when it overhangs both sides
    ModelPicture holed_board;  // covers nothing
    ModelPicture grid;         // runs of a pixel or two
    ModelPicture bar;
    ModelPicture counter;
};

Pictures make_pictures(uint32_t seed) {
    return {make(screen_width, 500, seed, false),
            make(screen_width, 268, seed + 1, false),
            make(screen_width + 60, 300, seed + 2, false),
            make(screen_width, 500, seed + 3, true),
            make(300, 200, seed + 4, true),
            make(3, 100, seed + 5, false),
            make(50, 50, seed + 6, false)};
}

Pixels frame(const uint32_t* pixels) {
    return Pixels(pixels, pixels + frame_size);
}

std::vector<std::size_t> white_pixels_of(void (*draw)()) {
    clear_screen();
    draw();
    const uint32_t* pixels = back_buffer_pixels();
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < frame_size; ++i) {
        if (pixels[i] == 0xFFFFFFFFu) {
            at.push_back(i);
        }
    }
    return at;
}

// The tiles in which two frames differ, joined along each row of tiles.
std::vector<FrameArea> changed_tiles(const Pixels& now, const Pixels& before) {
    constexpr int tile = changed_tile_size;
    std::vector<FrameArea> areas;
    for (int top = 0; top < screen_height; top += tile) {
        for (int left = 0; left < screen_width; left += tile) {
            bool differs = false;
            for (int y = top; y < std::min(top + tile, screen_height); ++y) {
                for (int x = left; x < std::min(left + tile, screen_width); ++x) {
                    differs |= now[y * screen_width + x] != before[y * screen_width + x];
                }
            }
            if (!differs) {
                continue;
            }
            if (!areas.empty() && areas.back().top == top && areas.back().right == left) {
                areas.back().right += tile;
            } else {
                areas.push_back({left, top, left + tile, std::min(top + tile, screen_height)});
            }
        }
    }
    return areas;
}

void some_line() {
    draw_line(10, 760, 1000, 5, 1);
}
void some_text() {
    draw_text("Able Units = 24", 430, 700);
}

TEST(RasterPaths, ManyFramesOfRepeatedAndChangedStepsShowWhatAPlainPainterShows) {
    use_headless_backend({});
    const std::vector<std::size_t> line = white_pixels_of(some_line);
    const std::vector<std::size_t> text = white_pixels_of(some_text);
    use_headless_backend({});
    Pictures pictures = make_pictures(1);
    const auto& [board, panel, wide, holed_board, grid, bar, counter] = pictures;
    Model model;
    std::mt19937 random(20251221);
    auto draw = [&](const ModelPicture& picture, int x, int y) {
        draw_image(picture.handle, x, y, 0);
        model.draw(picture, x, y);
    };
    // What a frame is drawn of; a frame often repeats the one before, or changes one call.
    struct Steps {
        bool clear = true;
        uint32_t variant = 0;
        int counter_x = 0;
        int counter_y = 0;
    } steps;
    int repeated_frames = 0;
    for (int step = 0; step < 400; ++step) {
        if (step == 200) {
            // Handles are never reused: a board loaded afresh is another picture.
            reset_pictures();
            pictures = make_pictures(100);
        }
        switch (random() % 4) {
            case 0:
                break;  // the same again
            case 1:
                steps.variant = random() % 12;
                break;
            default:
                steps.variant = random() % 12;
                steps.clear = random() % 4 != 0;  // the computer's turn draws without a clear
                steps.counter_x = static_cast<int>(random() % 1100) - 40;
                steps.counter_y = static_cast<int>(random() % 800) - 20;
                break;
        }
        const uint32_t variant = steps.variant;
        if (steps.clear) {
            clear_screen();
            model.back.assign(frame_size, black);
        }
        // The background, as the game draws it, with now and then one step changed.
        if (variant == 2) {
            draw(wide, -30, 0);  // covers rows 0..299 only, overhanging both sides
        } else {
            draw(variant == 1 ? holed_board : board, 0, 0);
        }
        draw(bar, 289, 3);
        draw(bar, 714, variant == 3 ? 9 : 3);
        if (variant == 4) {
            some_text();  // below the board, where the rows are not drawn yet
            model.paint_white(text);
        }
        draw(grid, variant == 5 ? 101 : 100, 50);
        draw(panel, 0, variant == 6 ? 510 : 500);  // at 510 ten rows stay uncovered
        // The foreground.
        draw(counter, steps.counter_x, steps.counter_y);
        if (variant == 7) {
            some_line();
            model.paint_white(line);
        }
        if (variant == 8) {
            some_text();
            model.paint_white(text);
        }
        if (variant == 9) {
            ASSERT_EQ(frame(back_buffer_pixels()), model.back) << "step " << step;
        }
        const long painted = raster_painted_calls();
        flip_screen(-1);
        repeated_frames += raster_painted_calls() == painted;
        const std::vector<FrameArea> changed = changed_tiles(model.back, model.shown);
        model.shown = model.back;
        ASSERT_EQ(frame(presented_pixels()), model.shown)
            << "step " << step << " variant " << variant;
        // The frame before the first was black; the raster knows all but that.
        if (step > 0) {
            ASSERT_EQ(presented_changed_areas(), changed) << "step " << step;
        }
    }
    EXPECT_GT(repeated_frames, 50) << "repeated frames are not painted";
}

}  // namespace
