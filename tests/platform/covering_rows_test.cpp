// A picture as wide as the screen paints over the rows it covers, so clearing them first can be
// left out; a row of it that is wholly transparent covers nothing and must still be cleared.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/raster/raster.h"

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t green = 0xFF00C000u;

// Both frames all white, so that rows left out show.
void present_white_frames(int white_screen) {
    for (int i = 0; i < 2; ++i) {
        clear_screen();
        draw_image(white_screen, 0, 0, 0);
        flip_screen(-1);
    }
}

int rows_not_all(const uint32_t* frame, int y, uint32_t expected) {
    const uint32_t* row = frame + static_cast<std::size_t>(y) * screen_width;
    return static_cast<int>(
        std::count_if(row, row + screen_width, [&](uint32_t p) { return p != expected; }));
}

TEST(CoveringRows, AWhollyTransparentRowOfAFullWidthPictureIsClearedToBlack) {
    use_headless_backend({});
    const int white_screen = create_solid_picture(screen_width, screen_height, white);
    // A picture with one clear row, at (left, top); a green band as wide as the screen covers
    // the rows above it.
    const struct {
        int width, height, left, top, clear_row;
    } cases[] = {
        {screen_width, 100, 0, 0, 50},   {screen_width, 100, 0, 0, 0},
        {screen_width, 100, 0, 0, 99},   {screen_width + 80, 60, -40, 0, 30},
        {screen_width, 100, 0, -20, 25}, {screen_width, 100, 0, 300, 0},
        {screen_width, 100, 0, 668, 99}, {screen_width, screen_height, 0, 0, 767},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> pixels(static_cast<std::size_t>(c.width) * c.height, green);
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(c.clear_row) * c.width, c.width,
                    0u);
        const int covering = create_picture(c.width, c.height, pixels);

        present_white_frames(white_screen);
        clear_screen();
        if (c.top > 0) {
            draw_image(create_solid_picture(screen_width, c.top, green), 0, 0, 0);
        }
        draw_image(covering, c.left, c.top, 0);
        flip_screen(-1);

        const uint32_t* frame = presented_pixels();
        const int clear_y = c.top + c.clear_row;
        for (int y = 0; y < screen_height; ++y) {
            const uint32_t expected = y == clear_y || y >= c.top + c.height ? black : green;
            EXPECT_EQ(rows_not_all(frame, y, expected), 0)
                << "row " << y << " with a picture at " << c.left << ", " << c.top;
        }
    }
}

}  // namespace
