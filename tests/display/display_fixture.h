#pragma once
// Shared set-up of the drawing tests: the headless raster, every picture handle back to 0,
// the game state at its start values, and ways to read the frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "display/display_reset.h"
#include "display/images.h"
#include "display/picture_table.h"
#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/raster/raster.h"
#include "state/game_state.h"

struct CodeHandle {
    int code;
    int32_t* handle;
};

// From the load table, not from the display's own table of which picture shows which code
// (display/unit_pictures.h), so that a wrong handle there shows. The start-up test pins the
// load table itself.
inline const std::vector<CodeHandle> unit_handles = [] {
    std::vector<CodeHandle> list;
    for (const UnitPictureLoad& picture : unit_picture_loads) {
        list.push_back({picture.code, picture.handle});
    }
    return list;
}();

inline const std::vector<int32_t*> interface_handles = [] {
    std::vector<int32_t*> list;
    for (const InterfacePictureLoad& picture : interface_picture_loads) {
        list.push_back(picture.handle);
    }
    return list;
}();

using Frame = std::vector<uint32_t>;

class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        use_headless_backend({});
        reset_pictures();
        reset_display();
        clear_screen();
        black = pixel(0, 0);
    }

    static uint32_t pixel(int x, int y) { return back_buffer_pixels()[y * screen_width + x]; }

    static Frame snapshot() {
        const uint32_t* pixels = back_buffer_pixels();
        return Frame(pixels, pixels + screen_width * screen_height);
    }

    // What the drawing leaves in a freshly cleared buffer.
    static Frame render(const std::function<void()>& draw) {
        clear_screen();
        draw();
        return snapshot();
    }

    // The picture of size w x h lies with its top-left corner exactly on (x, y).
    static void expect_placed(int x, int y, int w, int h, uint32_t colour) {
        EXPECT_EQ(pixel(x, y), colour) << "at " << x << "," << y;
        EXPECT_EQ(pixel(x + w - 1, y + h - 1), colour) << "at " << x << "," << y;
        if (x > 0) {
            EXPECT_NE(pixel(x - 1, y), colour) << "at " << x << "," << y;
        }
        if (y > 0) {
            EXPECT_NE(pixel(x, y - 1), colour) << "at " << x << "," << y;
        }
        if (x + w < screen_width) {
            EXPECT_NE(pixel(x + w, y + h - 1), colour) << "at " << x << "," << y;
        }
        if (y + h < screen_height) {
            EXPECT_NE(pixel(x + w - 1, y + h), colour) << "at " << x << "," << y;
        }
    }

    // Opaque colours, none of them black or white.
    static uint32_t colour(int n) { return 0xFF000000u | (0x010203u * (n + 1) + 0x100000u); }

    uint32_t black = 0;
};

// Rows y0..y1 of two frames are the same, with the first differing pixel named.
inline ::testing::AssertionResult rows_equal(const Frame& actual, const Frame& expected, int y0,
                                             int y1) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const size_t i = static_cast<size_t>(y) * screen_width + x;
            if (actual[i] != expected[i]) {
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << std::hex
                       << actual[i] << " instead of " << expected[i];
            }
        }
    }
    return ::testing::AssertionSuccess();
}
