/*
 * Checks that one redraw paints the screen and then the stack strips over the old buffer contents
 * and presents the result exactly once.
 */
#include "display/redraw_frame.h"

#include "display/screen.h"
#include "display/units.h"
#include "display_fixture.h"

namespace {

TEST_F(DisplayTest, RedrawPaintsOverTheBufferAndPresentsIt) {
    img_box = create_solid_picture(54, 52, colour(1));
    img_unit_1 = create_solid_picture(50, 50, colour(2));
    own_layer_pick[1] = 1;
    unit_board[sel_x][sel_y][1] = 1;
    // Something the redraw does not cover: no clear may wipe it.
    draw_image(create_solid_picture(5, 5, colour(3)), 500, 500, 0);

    // Built by calling the two drawing steps directly, without a clear, so the 5 x 5 mark at (500,
    // 500) belongs to the expected frame too.
    const Frame expected = [&] {
        draw_screen();
        draw_stack_strips();
        return snapshot();
    }();
    const long flips = headless_flip_count();
    redraw_frame();
    EXPECT_EQ(headless_flip_count(), flips + 1);
    EXPECT_EQ(pixel(500, 500), colour(3));
    EXPECT_EQ(pixel(3, 677), colour(2));  // the strip over the lit box
    EXPECT_EQ(pixel(1, 675), colour(1));
    const uint32_t* shown = presented_pixels();
    EXPECT_TRUE(rows_equal(Frame(shown, shown + screen_width * screen_height), expected, 0,
                           screen_height - 1));
}

}  // namespace
