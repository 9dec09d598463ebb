/*
 * Checks how a frame of screen_width by screen_height pixels is scaled into windows of other
 * sizes. A Letterbox is first told the window's size by resize, which settles the viewport; scale
 * then writes a given area of that viewport into the window's pixels. The tests cover where the
 * viewport lies, the exact copy at the frame's own size, the match between partial and whole
 * scaling, and the blending at an edge.
 */
#include "platform/presentation/letterbox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using Pixels = std::vector<uint32_t>;
// Widened before the multiplication, so the product is worked out in size_t and not in int.
constexpr std::size_t frame_size = static_cast<std::size_t>(screen_width) * screen_height;

// The order of the fields matters: pixels is sized from width and height, which must be set before
// it. The zero fill lets a test tell pixels nobody wrote from the opaque ones of a frame.
struct Window {
    int width;
    int height;
    Pixels pixels = Pixels(static_cast<std::size_t>(width) * height, 0);
};

// The area handed to scale counts from the viewport's corner, not the window's, so the whole
// viewport starts at 0, 0 even when there are bars. The destination is the window's first pixel,
// and its row length is given in pixels.
void scale_whole(Letterbox& letterbox, const Pixels& frame, Window& window) {
    const WindowRect& view = letterbox.viewport();
    letterbox.scale(frame.data(), {0, 0, view.width, view.height}, window.pixels.data(),
                    window.width);
}

// The same seed gives the same frame on each run, so a failure can be repeated. The top byte is
// forced to 0xFF to make each pixel opaque.
Pixels noise(uint32_t seed) {
    Pixels frame(frame_size);
    std::mt19937 random(seed);
    for (uint32_t& pixel : frame) {
        pixel = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return frame;
}

TEST(Letterbox, TheFrameLandsWhereSdlsLogicalSizePutsIt) {
    struct Case {
        int width, height;
        WindowRect viewport;
    } cases[] = {
        {1024, 768, {0, 0, 1024, 768}},   {1920, 1080, {240, 0, 1440, 1080}},
        {1280, 1024, {0, 32, 1280, 960}}, {800, 600, {0, 0, 800, 600}},
        {1366, 768, {171, 0, 1024, 768}}, {3840, 2160, {480, 0, 2880, 2160}},
    };
    // The smaller of the two ratios sets the scale and the rest is split into two bars. For 1920 x
    // 1080 that is 1080 / 768 = 1.40625, so the width is 1440 and x is (1920 - 1440) / 2 = 240.
    // For 1280 x 1024 it is 1.25, giving a height of 960 and y = 32.
    for (const Case& c : cases) {
        Letterbox letterbox;
        letterbox.resize(c.width, c.height);
        const WindowRect& view = letterbox.viewport();
        EXPECT_EQ(view.x, c.viewport.x) << c.width << "x" << c.height;
        EXPECT_EQ(view.y, c.viewport.y) << c.width << "x" << c.height;
        EXPECT_EQ(view.width, c.viewport.width) << c.width << "x" << c.height;
        EXPECT_EQ(view.height, c.viewport.height) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, AtTheFramesOwnSizeEveryPixelIsCopied) {
    Letterbox letterbox;
    letterbox.resize(1366, 768);
    Window window{1366, 768};
    const Pixels frame = noise(1);
    scale_whole(letterbox, frame, window);
    // A sample of the rows and columns is compared. The 171 is the left bar, (1366 - 1024) / 2.
    for (int y = 0; y < screen_height; y += 7) {
        for (int x = 0; x < screen_width; x += 3) {
            ASSERT_EQ(window.pixels[static_cast<std::size_t>(y) * 1366 + 171 + x],
                      frame[static_cast<std::size_t>(y) * screen_width + x]);
        }
    }
    EXPECT_EQ(window.pixels[0], 0u) << "the bars are not the scaler's";
}

// Scaling only what a change reaches gives the window the scaling of the whole new frame:
// no seam where the rows scaled again meet the rows left standing.
TEST(Letterbox, ChangedAreasScaledAgainMatchTheWholeFrameScaled) {
    // None of these sizes scales by a whole number (1.40625, 1.25 and 1.171875), so window pixels
    // fall across frame pixels and a change can reach past its own outline.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 1024}, {1600, 900}}) {
        Letterbox letterbox;
        letterbox.resize(width, height);
        const Pixels before = noise(2);
        Pixels after = before;
        // Two areas touch opposite corners of the frame, where there is no neighbour to blend
        // with, and two lie inside it. Right and bottom are exclusive, as the loops below show.
        const std::vector<FrameArea> changes = {
            {0, 0, 32, 32}, {96, 96, 160, 128}, {992, 736, 1024, 768}, {320, 400, 352, 432}};
        std::mt19937 random(3);
        for (const FrameArea& area : changes) {
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    after[static_cast<std::size_t>(y) * screen_width + x] =
                        0xFF000000u | (random() & 0xFFFFFFu);
                }
            }
        }
        // The window starts with the old frame in full, then takes the new frame in the changed
        // areas alone. If window_area came out too small, old pixels would stay around a change
        // and differ from the whole scaling.
        Window partly{width, height};
        scale_whole(letterbox, before, partly);
        for (const FrameArea& area : changes) {
            letterbox.scale(after.data(), letterbox.window_area(area), partly.pixels.data(), width);
        }
        Window whole{width, height};
        scale_whole(letterbox, after, whole);
        EXPECT_TRUE(partly.pixels == whole.pixels) << width << "x" << height;
        // Two windows that nothing was drawn into would be equal as well, so this makes sure that
        // something was drawn.
        EXPECT_FALSE(partly.pixels == Window(width, height).pixels);
    }
}

TEST(Letterbox, AnEdgeIsBlendedNotStepped) {
    // Black on the left half, white on the right.
    Pixels frame(frame_size, 0xFF000000u);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = screen_width / 2; x < screen_width; ++x) {
            frame[static_cast<std::size_t>(y) * screen_width + x] = 0xFFFFFFFFu;
        }
    }
    Letterbox letterbox;
    letterbox.resize(1920, 1080);
    Window window{1920, 1080};
    scale_whole(letterbox, frame, window);
    // Row 500 of the window, from the first column right of the 240 pixel bar.
    const uint32_t* row = window.pixels.data() + 500 * 1920 + 240;
    int between = 0;
    for (int x = 1; x < 1440; ++x) {
        // The lowest byte stands for the grey level; the check of the whole pixel below proves
        // that the other channels agree with it, as 0x40 * 0x010101 = 0x404040.
        const uint32_t left = row[x - 1] & 0xFF;
        const uint32_t right = row[x] & 0xFF;
        ASSERT_LE(left, right) << "column " << x;
        // Adds 1 for a level strictly between black and white.
        between += right > 0 && right < 255;
        ASSERT_EQ(row[x], 0xFF000000u | right * 0x010101u) << "grey, opaque";
    }
    // A frame pixel is 1.4 window pixels wide: the edge blends over one or two.
    EXPECT_GE(between, 1) << "no stair step";
    EXPECT_LE(between, 2);
}

}  // namespace
