#pragma once
// Shared set-up of the drawing tests: the headless raster, every picture handle back to 0,
// the game state at its start values, and ways to read the frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "display/display_reset.h"
#include "display/images.h"
#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/raster/raster.h"
#include "state/game_state.h"

struct CodeHandle {
    int code;
    int32_t* handle;
};

// Written out apart from the game's own table, so that a wrong handle there shows.
inline const std::vector<CodeHandle> unit_handles = {
    {1, &img_unit_1},     {2, &img_unit_2},     {3, &img_unit_3},     {4, &img_unit_4},
    {5, &img_unit_5},     {13, &img_unit_13},   {14, &img_unit_14},   {15, &img_unit_15},
    {21, &img_unit_21},   {22, &img_unit_22},   {23, &img_unit_23},   {24, &img_unit_24},
    {25, &img_unit_25},   {33, &img_unit_33},   {34, &img_unit_34},   {35, &img_unit_35},
    {51, &img_unit_51},   {52, &img_unit_52},   {53, &img_unit_53},   {54, &img_unit_54},
    {55, &img_unit_55},   {63, &img_unit_63},   {64, &img_unit_64},   {65, &img_unit_65},
    {71, &img_unit_71},   {72, &img_unit_72},   {73, &img_unit_73},   {74, &img_unit_74},
    {75, &img_unit_75},   {83, &img_unit_83},   {84, &img_unit_84},   {85, &img_unit_85},
    {101, &img_unit_101}, {102, &img_unit_102}, {103, &img_unit_103}, {104, &img_unit_104},
    {105, &img_unit_105}, {113, &img_unit_113}, {114, &img_unit_114}, {115, &img_unit_115},
    {121, &img_unit_121}, {122, &img_unit_122}, {123, &img_unit_123}, {124, &img_unit_124},
    {125, &img_unit_125}, {133, &img_unit_133}, {134, &img_unit_134}, {135, &img_unit_135},
    {151, &img_unit_151}, {152, &img_unit_152}, {153, &img_unit_153}, {154, &img_unit_154},
    {155, &img_unit_155}, {163, &img_unit_163}, {164, &img_unit_164}, {165, &img_unit_165},
    {171, &img_unit_171}, {172, &img_unit_172}, {173, &img_unit_173}, {174, &img_unit_174},
    {175, &img_unit_175}, {183, &img_unit_183}, {184, &img_unit_184}, {185, &img_unit_185},
};

inline const std::vector<int32_t*> interface_handles = {
    &img_bakboard, &img_hexes, &img_dash, &img_select,  &img_select2, &img_used,  &img_mov,
    &img_shoot,    &img_fight, &img_mov2, &img_shoot2,  &img_fight2,  &img_box,   &img_rally,
    &img_rally2,   &img_end,   &img_next, &img_lostool, &img_rline,   &img_yline, &img_wline,
};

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
