/*
 * Draws small pictures, lines and texts on the headless backend and reads the pixels back. Drawing
 * calls go to the back buffer, flip_screen makes them the presented frame, and the tests look at
 * both, often by counting the pixels of one colour so that a stray pixel elsewhere also fails. The
 * later tests check that a frame repeating the one before is not painted again, yet reads and
 * presents the same pixels as if it were.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/raster/font_8x16.h"
#include "platform/raster/raster.h"

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;

// Selects the headless backend anew before each test, which gives a black back buffer and a flip
// count of zero, so no test depends on the one before.
class Raster : public ::testing::Test {
  protected:
    void SetUp() override { use_headless_backend({}); }

    // Rows are stored one after another, so x and y must lie on the screen: x = 1024 would read
    // the first pixel of the next row.
    static uint32_t at(int x, int y) { return back_buffer_pixels()[y * screen_width + x]; }

    static int count(uint32_t colour) {
        int n = 0;
        for (int i = 0; i < screen_width * screen_height; ++i) {
            n += back_buffer_pixels()[i] == colour;
        }
        return n;
    }
};

TEST_F(Raster, ClearScreenPaintsEveryPixelBlack) {
    EXPECT_EQ(count(black), screen_width * screen_height);
    draw_image(create_solid_picture(100, 100, 0xFF123456), 10, 10, 0);
    clear_screen();
    EXPECT_EQ(count(black), screen_width * screen_height);
}

TEST_F(Raster, ImageLandsWithItsTopLeftCornerOnThePosition) {
    // 3 x 2 pixels of distinct colours.
    const std::vector<uint32_t> pixels = {0xFF000001, 0xFF000002, 0xFF000003,
                                          0xFF000004, 0xFF000005, 0xFF000006};
    const int handle = create_picture(3, 2, pixels);
    draw_image(handle, 100, 50, 0);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(at(100 + x, 50 + y), pixels[y * 3 + x]) << x << "," << y;
        }
    }
    EXPECT_EQ(count(black), screen_width * screen_height - 6);

    // Positions are rounded to whole pixels.
    clear_screen();
    // 10.4 becomes 10 and 20.6 becomes 21; cutting off the fraction would put the picture in row
    // 20, which must stay black.
    draw_image(handle, 10.4, 20.6, 0);
    EXPECT_EQ(at(10, 21), pixels[0]);
    EXPECT_EQ(at(10, 20), black);
}

TEST_F(Raster, ImageIsClippedAtEveryEdge) {
    const int handle = create_solid_picture(4, 4, 0xFF00FF00);
    struct Case {
        // Pixels of the 4 x 4 square left on the screen: at (-2, -2) two columns by two rows, 4;
        // at (1022, 100) two columns by four rows, 8.
        int x, y, visible;
    } cases[] = {{-2, -2, 4}, {-3, 100, 4}, {1022, 100, 8}, {100, 766, 8},   {1022, 766, 4},
                 {-4, 0, 0},  {1024, 0, 0}, {0, 768, 0},    {-100000, 5, 0}, {5, 2000000, 0}};
    for (const Case& c : cases) {
        clear_screen();
        draw_image(handle, c.x, c.y, 0);
        EXPECT_EQ(count(0xFF00FF00), c.visible) << c.x << "," << c.y;
    }
    clear_screen();
    draw_image(handle, -2, -2, 0);
    EXPECT_EQ(at(0, 0), 0xFF00FF00u);
    EXPECT_EQ(at(1, 1), 0xFF00FF00u);
    EXPECT_EQ(at(2, 0), black);
}

TEST_F(Raster, OnlyPixelsOfAtLeastHalfAlphaAreDrawnAndOpaque) {
    draw_image(create_solid_picture(1, 1, 0xFF0000FF), 0, 0, 0);
    draw_image(create_solid_picture(1, 1, 0xFF0000FF), 1, 0, 0);
    draw_image(create_solid_picture(1, 1, 0xFF0000FF), 2, 0, 0);
    const int mask = create_picture(3, 1, {0x7FFF0000, 0x80FF0000, 0x00FF0000});
    draw_image(mask, 0, 0, 0);
    EXPECT_EQ(at(0, 0), 0xFF0000FFu) << "alpha 127 leaves the pixel below";
    EXPECT_EQ(at(1, 0), 0xFFFF0000u) << "alpha 128 paints, opaque";
    EXPECT_EQ(at(2, 0), 0xFF0000FFu) << "alpha 0 leaves the pixel below";
}

TEST_F(Raster, HandlesWithoutAPictureDrawNothing) {
    const int handle = create_solid_picture(5, 5, 0xFFABCDEF);
    draw_image(0, 0, 0, 0);
    draw_image(-1, 0, 0, 0);
    draw_image(handle + 1000, 0, 0, 0);
    EXPECT_EQ(count(black), screen_width * screen_height);
    reset_pictures();
    draw_image(handle, 0, 0, 0);
    EXPECT_EQ(count(black), screen_width * screen_height);
    EXPECT_NE(create_solid_picture(1, 1, white), handle) << "handles are not reused";
    // A picture without area and a pixel list of the wrong length (1 for 2 x 2) both give 0, the
    // handle that draws nothing.
    EXPECT_EQ(create_solid_picture(0, 5, white), 0);
    EXPECT_EQ(create_picture(2, 2, {white}), 0);
}

TEST_F(Raster, LineIsOnePixelWideAndWhite) {
    struct Case {
        // With last = 1 both ends are painted, so the count is the longer distance plus one: 850 -
        // 212 + 1 = 639. With last = 0 the end point is left out, and a line from a point to
        // itself paints nothing.
        int x1, y1, x2, y2, last, pixels;
    } cases[] = {
        {10, 10, 14, 10, 1, 5}, {10, 10, 14, 10, 0, 4},      {10, 10, 10, 14, 1, 5},
        {14, 14, 10, 10, 1, 5}, {0, 0, 5, 2, 1, 6},          {7, 7, 7, 7, 1, 1},
        {7, 7, 7, 7, 0, 0},     {212, 193, 850, 97, 1, 639},
    };
    for (const Case& c : cases) {
        clear_screen();
        draw_line(c.x1, c.y1, c.x2, c.y2, c.last);
        EXPECT_EQ(count(white), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_EQ(count(white) + count(black), screen_width * screen_height);
        if (c.pixels > 0) {
            EXPECT_EQ(at(c.x1, c.y1), white);
            EXPECT_EQ(at(c.x2, c.y2), c.last == 1 ? white : black);
        }
    }
}

TEST_F(Raster, LineStepsOnePixelAtATimeAlongItsLongerAxis) {
    draw_line(0, 0, 5, 2, 1);
    // Over five columns the line drops two rows: the heights 0, 0.4, 0.8, 1.2, 1.6 and 2 round to
    // rows 0, 0, 1, 1, 2, 2.
    const bool expected[3][6] = {{1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(at(x, y) == white, expected[y][x]) << x << "," << y;
        }
    }
    clear_screen();
    draw_line(212, 193, 850, 97, 1);
    for (int x = 212; x <= 850; ++x) {
        int lit = 0;
        for (int y = 97; y <= 193; ++y) {
            lit += at(x, y) == white;
        }
        EXPECT_EQ(lit, 1) << "column " << x;
    }
}

TEST_F(Raster, LineIsClippedToTheScreen) {
    draw_line(-10, 5, 10, 5, 1);
    EXPECT_EQ(count(white), 11);
    clear_screen();
    // The diagonal leaves at the right edge, after columns 1000 to 1023, so 24 pixels with the
    // last in row 723.
    draw_line(1000, 700, 1100, 800, 1);
    EXPECT_EQ(count(white), 24);
    EXPECT_EQ(at(1023, 723), white);
    clear_screen();
    draw_line(-50, -50, -10, 2000, 1);
    // This line ends on the screen at (0, 0), yet must paint nothing: a coordinate this far out
    // drops the whole line.
    draw_line(1e12, 0, 0, 0, 1);
    EXPECT_EQ(count(white), 0);
}

// Whether the font paints pixel (column, row) of the character's cell.
bool glyph_pixel(char c, int column, int row) {
    // The highest bit is the leftmost column, so 0x7C paints columns 1 to 5. The table starts at
    // font_first_char and the index is not checked, so c must be in the font.
    return font_8x16[static_cast<unsigned char>(c) - font_first_char][row] & (0x80 >> column);
}

TEST_F(Raster, TextPaintsOnlyTheGlyphsOwnPixels) {
    const uint32_t ground = 0xFF204060;
    draw_image(create_solid_picture(200, 40, ground), 90, 190, 0);
    const std::string text = "Ab 7=";
    draw_text(text, 100, 200);
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (int row = 0; row < font_cell_height; ++row) {
            for (int column = 0; column < font_cell_width; ++column) {
                const uint32_t expected = glyph_pixel(text[i], column, row) ? white : ground;
                ASSERT_EQ(at(100 + 8 * static_cast<int>(i) + column, 200 + row), expected)
                    << "character " << i << " pixel " << column << "," << row;
            }
        }
    }
    // The text lies wholly on the ground, so each white pixel took one ground pixel; a stray pixel
    // of another colour would upset the sum.
    EXPECT_EQ(count(ground), 200 * 40 - count(white));
    // Keeps an empty glyph table from passing.
    EXPECT_GT(count(white), 20);
}

TEST_F(Raster, TheGlyphTableHoldsTheFontsShapes) {
    int painted[font_glyph_count] = {};
    for (int c = font_first_char; c <= font_last_char; ++c) {
        for (int row = 0; row < font_cell_height; ++row) {
            for (int column = 0; column < font_cell_width; ++column) {
                painted[c - font_first_char] += glyph_pixel(static_cast<char>(c), column, row);
            }
        }
    }
    EXPECT_EQ(painted[0], 0) << "the blank";
    for (int c = '!'; c <= '~'; ++c) {
        EXPECT_GT(painted[c - font_first_char], 0) << static_cast<char>(c);
    }
    // The letter A: its crossbar is full, its apex row is not.
    EXPECT_EQ(font_8x16['A' - font_first_char][6], 0xFE);
    EXPECT_EQ(font_8x16['A' - font_first_char][2], 0x7C);
}

TEST_F(Raster, CharactersOutsideTheFontKeepTheirCellAndPaintNothing) {
    // The literal is split because a hex escape takes in every hex digit after it, and A is one.
    // The string has four characters; the first three, the newline among them, each take up a cell
    // of 8 pixels, so the A starts at column 24.
    draw_text(std::string("\x01") +
                  "\n\xC3"
                  "A",
              0, 0);
    int lit = 0;
    for (int y = 0; y < font_cell_height; ++y) {
        for (int x = 0; x < 24; ++x) {
            lit += at(x, y) == white;
        }
    }
    EXPECT_EQ(lit, 0);
    for (int row = 0; row < font_cell_height; ++row) {
        for (int column = 0; column < font_cell_width; ++column) {
            EXPECT_EQ(at(24 + column, row) == white, glyph_pixel('A', column, row));
        }
    }
}

TEST_F(Raster, TextIsClippedAtTheEdges) {
    // At -4 the first W loses its left four columns and both lose the top three rows; at 1020 only
    // four columns and eight rows of the first W are left.
    draw_text("WW", -4, -3);
    draw_text("WW", 1020, 760);
    for (int row = 0; row < font_cell_height; ++row) {
        for (int column = 0; column < 16; ++column) {
            const int x = -4 + column;
            const int y = -3 + row;
            if (x >= 0 && y >= 0) {
                EXPECT_EQ(at(x, y) == white, glyph_pixel('W', column % 8, row));
            }
            const int x2 = 1020 + column;
            const int y2 = 760 + row;
            if (x2 < screen_width && y2 < screen_height) {
                EXPECT_EQ(at(x2, y2) == white, glyph_pixel('W', column % 8, row));
            }
        }
    }
}

TEST_F(Raster, FlipPresentsACopyOfTheBackBuffer) {
    draw_line(0, 0, 9, 0, 1);
    EXPECT_EQ(presented_pixels()[0], black);
    flip_screen(-1);
    EXPECT_EQ(presented_pixels()[0], white);
    EXPECT_EQ(headless_flip_count(), 1);
    EXPECT_EQ(at(0, 0), white) << "flipping leaves the back buffer as it was drawn";
    clear_screen();
    EXPECT_EQ(presented_pixels()[9], white) << "the presented frame waits for the next flip";
    flip_screen(-1);
    EXPECT_EQ(presented_pixels()[0], black);
    EXPECT_EQ(headless_flip_count(), 2);
    use_headless_backend({});
    EXPECT_EQ(headless_flip_count(), 0);
}

// The frame the game draws idle, or between two steps of the computer's turn: a square, a
// line and a text, with or without a clear first.
void square_frame(int square, bool clear, int x) {
    if (clear) {
        clear_screen();
    }
    draw_image(square, x, 100, 0);
    draw_line(0, 0, 9, 0, 1);
    draw_text("Ab", 200, 200);
    flip_screen(-1);
}

TEST_F(Raster, AFrameThatRepeatsTheOneBeforeIsNotPaintedAndNotChanged) {
    const uint32_t colour = 0xFF336699u;
    const int square = create_solid_picture(10, 10, colour);
    auto shown = [](int x, int y) { return presented_pixels()[y * screen_width + x]; };
    struct Case {
        bool clear;
        int x;
        // True when the calls equal those of the frame before, clear included; equal pixels alone
        // do not count, as in the third case.
        bool repeats;
        bool square_at_100;  // still there, or drawn again
        bool square_at_300;
        // Left, top, right and bottom, the last two exclusive, on whole tiles of 32 pixels: the
        // square at x 100 to 109 falls in the tile from 96 to 128, and at 300 to 309 in the one
        // from 288 to 320.
        std::vector<FrameArea> changed;
    } cases[] = {
        // The first frame, over the black of a fresh raster: the tiles of the line, the square
        // and the text.
        {true, 100, false, true, false, {{0, 0, 32, 32}, {96, 96, 128, 128}, {192, 192, 224, 224}}},
        {true, 100, true, true, false, {}},
        // Without the clear it is another frame, with the same pixels.
        {false, 100, false, true, false, {}},
        {false, 100, true, true, false, {}},
        // Drawn over what the buffer held.
        {false, 300, false, true, true, {{288, 96, 320, 128}}},
        {false, 300, true, true, true, {}},
        {true, 300, false, false, true, {{96, 96, 128, 128}}},
        {true, 300, true, false, true, {}},
    };
    int step = 0;
    for (const Case& c : cases) {
        const long painted = raster_painted_calls();
        square_frame(square, c.clear, c.x);
        // The clear, the image, the line and the text; the flip is not counted.
        const long calls = c.clear ? 4 : 3;
        EXPECT_EQ(raster_painted_calls() - painted, c.repeats ? 0 : calls) << "step " << step;
        EXPECT_EQ(presented_frame_changed(), !c.changed.empty()) << "step " << step;
        EXPECT_EQ(presented_changed_areas(), c.changed) << "step " << step;
        EXPECT_EQ(shown(105, 105) == colour, c.square_at_100) << "step " << step;
        EXPECT_EQ(shown(305, 105) == colour, c.square_at_300) << "step " << step;
        EXPECT_EQ(shown(0, 0), white) << "step " << step;
        // Read after the painted calls were counted, so painting that a read may bring about
        // cannot blur the count.
        EXPECT_EQ(at(305, 105), shown(305, 105)) << "the back buffer keeps what was drawn";
        ++step;
    }
    EXPECT_EQ(headless_flip_count(), step) << "every flip is a flip to the game";
}

// The calls so far equal those of the last frame, which need not be painted until something
// differs; a read in between must still show this frame only up to that point. Finishing the frame
// with the same calls after these reads still counts as no change.
TEST_F(Raster, TheBackBufferReadInTheMiddleOfARepeatedFrameHoldsWhatWasDrawnSoFar) {
    const int square = create_solid_picture(10, 10, 0xFF336699u);
    square_frame(square, true, 100);
    square_frame(square, true, 100);
    clear_screen();
    EXPECT_EQ(at(105, 105), black);
    draw_image(square, 100, 100, 0);
    EXPECT_EQ(at(105, 105), 0xFF336699u);
    EXPECT_EQ(at(0, 0), black) << "the line is not drawn yet";
    draw_line(0, 0, 9, 0, 1);
    draw_text("Ab", 200, 200);
    flip_screen(-1);
    EXPECT_FALSE(presented_frame_changed());
    EXPECT_EQ(presented_pixels()[0], white);
}

TEST_F(Raster, HeadlessFlipsNeverWait) {
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 240; ++i) {
        flip_screen(-1);
    }
    // Four seconds at the display's pace.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_EQ(headless_flip_count(), 240);
}

}  // namespace
