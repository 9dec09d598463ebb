// The screen layout: where the frames and the link line land, the stored origins, the order of
// the layers of the picture, the acted hexes, the boxes and the buttons.
#include "display/screen.h"

#include "display/units.h"
#include "display_fixture.h"
#include "state/layout.h"

namespace {

// Half of this size, 38 and 33, is the offset from a hex's origin to its centre, where the link
// line ends: origin (174, 160) gives (212, 193).
constexpr int frame_w = 76;
constexpr int frame_h = 66;

// Gives the selection and target frames different solid colours, so a single pixel tells which of
// them lies on top.
class ScreenTest : public DisplayTest {
  protected:
    void SetUp() override {
        // Has to run first, since it puts the picture handles back to 0 and would undo the two set
        // below.
        DisplayTest::SetUp();
        img_select = create_solid_picture(frame_w, frame_h, select_colour);
        img_select2 = create_solid_picture(frame_w, frame_h, target_colour);
    }
    const uint32_t select_colour = colour(1);
    const uint32_t target_colour = colour(2);
    const uint32_t used_colour = colour(3);
};

TEST_F(ScreenTest, StartPositionsOfTheFramesAndTheLinkLine) {
    clear_screen();
    draw_screen();
    EXPECT_EQ(sel_px, 174);
    EXPECT_EQ(sel_py, 160);
    EXPECT_EQ(target_px, 812);
    EXPECT_EQ(target_py, 64);
    expect_placed(174, 160, frame_w, frame_h, select_colour);
    expect_placed(812, 64, frame_w, frame_h, target_colour);

    const Frame actual = snapshot();
    const Frame expected = render([] {
        draw_image(img_select, 174, 160, 0);
        draw_image(img_select2, 812, 64, 0);
        draw_line(212, 193, 850, 97, 1);
    });
    // Row 673 is the last one of the board area; the panel starts at 674.
    EXPECT_TRUE(rows_equal(actual, expected, 0, 673));
}

TEST_F(ScreenTest, OriginsOfBoardHexes) {
    struct Case {
        int column, row, x, y;
    };
    // A column is 58 pixels wide and a row 64 high, and even columns sit 32 lower: (16, 10) gives
    // 58 * 15 = 870 and 64 * 9 + 32 = 608. A frame there ends on row 673, right above the panel.
    const Case cases[] = {{1, 1, 0, 0},       {2, 1, 58, 32},   {17, 10, 928, 576},
                          {16, 10, 870, 608}, {4, 3, 174, 160}, {15, 2, 812, 64}};
    for (const Case& c : cases) {
        sel_x = c.column;
        sel_y = c.row;
        target_x = c.column;
        target_y = c.row;
        clear_screen();
        draw_screen();
        EXPECT_EQ(sel_px, c.x) << c.column << "," << c.row;
        EXPECT_EQ(sel_py, c.y) << c.column << "," << c.row;
        EXPECT_EQ(target_px, c.x) << c.column << "," << c.row;
        EXPECT_EQ(target_py, c.y) << c.column << "," << c.row;
        // One hex for both: the target frame lies over the selection frame.
        expect_placed(c.x, c.y, frame_w, frame_h, target_colour);
        // The link line shrinks to the one pixel at the centre.
        const Frame actual = snapshot();
        const Frame expected = render([&] {
            draw_image(img_select2, c.x, c.y, 0);
            draw_line(c.x + 38, c.y + 33, c.x + 38, c.y + 33, 1);
        });
        EXPECT_TRUE(rows_equal(actual, expected, 0, 673)) << c.column << "," << c.row;
    }
}

// The stored target origin carries over from one draw to the next, so the steps of this test
// depend on their order. Column 0 changes neither coordinate; row 0 of a board column changes only
// x.
TEST_F(ScreenTest, TargetOffTheBoardKeepsWhatTheLastDrawStored) {
    draw_screen();  // stores (812, 64) for the target at (15, 2)

    target_x = 0;
    target_y = 5;
    draw_screen();
    EXPECT_EQ(target_px, 812);
    EXPECT_EQ(target_py, 64);

    struct Case {
        int column, row, x;
    };
    // Row 0 of a board column: x follows the column, y stays, in odd and in even columns.
    for (const Case& c : {Case{6, 0, 290}, Case{5, 0, 232}}) {
        target_x = c.column;
        target_y = c.row;
        clear_screen();
        draw_screen();
        EXPECT_EQ(target_px, c.x);
        EXPECT_EQ(target_py, 64);
        expect_placed(c.x, 64, frame_w, frame_h, target_colour);
        EXPECT_EQ(sel_px, 174);
        EXPECT_EQ(sel_py, 160);
    }

    // Column 0: the frame and the line's end stay where the last draw put them.
    target_x = 0;
    target_y = 0;
    clear_screen();
    draw_screen();
    EXPECT_EQ(target_px, 232);
    EXPECT_EQ(target_py, 64);
    const Frame actual = snapshot();
    const Frame expected = render([] {
        draw_image(img_select, 174, 160, 0);
        draw_image(img_select2, 232, 64, 0);
        // The line starts from the selected hex's centre and ends at the kept origin plus the
        // centre offset: 232 + 38 = 270 and 64 + 33 = 97.
        draw_line(212, 193, 270, 97, 1);
    });
    EXPECT_TRUE(rows_equal(actual, expected, 0, 673));
}

// Column 0 and row 0 exist in the flag array though they are no hexes. A flag set there puts the
// acted picture at the stored target origin, while the selected hex keeps its plain frame.
TEST_F(ScreenTest, ActedFlagOfATargetCellOutsideTheHexesIsRead) {
    img_used = create_solid_picture(frame_w, frame_h, used_colour);
    draw_screen();  // target origin (812, 64)

    for (const auto& [column, row] : {std::pair{0, 5}, std::pair{7, 0}, std::pair{0, 0}}) {
        create_boards();
        acted_flag(column, row) = 1;
        target_x = column;
        target_y = row;
        clear_screen();
        draw_screen();
        EXPECT_EQ(pixel(target_px, target_py), used_colour) << column << "," << row;
        EXPECT_EQ(pixel(174, 160), select_colour) << column << "," << row;
    }
}

// The flag array has 11 rows a column, 0..10, so row 11 of one column falls on row 0 of the next:
// 3 * 11 + 11 = 44 = 4 * 11 + 0. The two flags set here would turn the target to the used colour
// if the row went unchecked.
TEST_F(ScreenTest, TargetBeyondTheBoardsReadsNothingOutsideThem) {
    img_used = create_solid_picture(frame_w, frame_h, used_colour);
    draw_screen();
    // Cell (0, 11) would read the flag of (1, 0) and (18, *) lies past the whole array.
    acted_flag(1, 0) = 1;
    acted_flag(4, 0) = 1;  // and (3, 11) that of (4, 0)
    for (const auto& [column, row] :
         {std::pair{0, 11}, std::pair{18, 2}, std::pair{3, 11}, std::pair{-1, 4}}) {
        target_x = column;
        target_y = row;
        clear_screen();
        draw_screen();
        EXPECT_EQ(pixel(target_px, target_py), target_colour) << column << "," << row;
    }
    // Column 3, row 11: x follows the column, y stays.
    EXPECT_EQ(target_px, 116);
    // Also shows that (18, 2) stored no y, since row 2 of an even column would have left 96 here.
    EXPECT_EQ(target_py, 64);
}

TEST_F(ScreenTest, ActedHexesLieOverTheFramesAndUnderTheUnits) {
    img_used = create_solid_picture(frame_w, frame_h, used_colour);
    // Smaller than the frame and drawn 13 right and 8 down from the hex origin, so the acted
    // picture stays visible round it.
    img_unit_1 = create_solid_picture(10, 10, colour(4));
    acted_flag(4, 3) = 1;  // the selected hex
    acted_flag(1, 1) = 1;
    acted_flag(17, 10) = 1;
    acted_flag(0, 1) = 1;  // no hex: draw_acted_hexes leaves it out
    unit_board[4][3][1] = 1;
    clear_screen();
    draw_screen();
    EXPECT_EQ(pixel(174, 160), used_colour);
    EXPECT_EQ(pixel(174 + 13, 160 + 8), colour(4));
    expect_placed(0, 0, frame_w, frame_h, used_colour);
    EXPECT_EQ(pixel(928, 576), used_colour);
    EXPECT_EQ(pixel(812, 64), target_colour);

    const Frame actual = snapshot();
    // Lists the drawing order from the bottom up: selection, target, acted hexes, units, link
    // line.
    const Frame expected = render([] {
        draw_image(img_select, 174, 160, 0);
        draw_image(img_select2, 812, 64, 0);
        draw_acted_hexes();
        draw_image(img_unit_1, 174 + 13, 160 + 8, 0);
        draw_line(212, 193, 850, 97, 1);
    });
    EXPECT_TRUE(rows_equal(actual, expected, 0, 673));
}

TEST_F(ScreenTest, DrawActedHexesVisitsEveryBoardHex) {
    // At 4 x 4 the pictures of neighbouring hexes cannot overlap, so each origin pixel depends on
    // its own hex alone. Full-sized ones, 76 wide at a spacing of 58, would cover parts of the
    // next column.
    img_used = create_solid_picture(4, 4, used_colour);
    for (int column = 0; column < board_array_columns; ++column) {
        for (int row = 0; row < board_array_rows; ++row) {
            acted_flag(column, row) = 1;
        }
    }
    // One flag off proves that the flag is consulted: 17 * 10 hexes less this one leave 169.
    acted_flag(9, 5) = 0;
    clear_screen();
    draw_acted_hexes();
    int drawn = 0;
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            const int x = 58 * (column - 1);
            const int y = 64 * (row - 1) + (column % 2 == 0 ? 32 : 0);
            const bool expect = !(column == 9 && row == 5);
            EXPECT_EQ(pixel(x, y) == used_colour, expect) << column << "," << row;
            drawn += pixel(x, y) == used_colour;
        }
    }
    EXPECT_EQ(drawn, 169);
}

TEST_F(ScreenTest, LinkLineLiesOverTheUnits) {
    img_unit_1 = create_solid_picture(50, 50, colour(4));
    // The 50 x 50 picture starts at (187, 168) and so reaches to (236, 217).
    unit_board[4][3][1] = 1;  // covers the hex centre (212, 193)
    clear_screen();
    draw_screen();
    // The line's colour is read from a frame holding nothing else, and the last check makes sure
    // that it differs from the unit's, without which the comparison would prove nothing.
    const Frame line = render([] { draw_line(212, 193, 850, 97, 1); });
    EXPECT_EQ(pixel(212, 193), line[193 * screen_width + 212]);
    EXPECT_NE(line[193 * screen_width + 212], colour(4));
}

// Each picture is sized to leave part of the one below it uncovered. The grid is only 300 wide, so
// it crosses the zone line at x 289 but not the one at 714.
TEST_F(ScreenTest, BoardLayersInTheirOrder) {
    img_bakboard = create_solid_picture(1024, 674, colour(10));
    img_wline = create_solid_picture(3, 100, colour(11));
    img_hexes = create_solid_picture(300, 10, colour(12));
    img_dash = create_solid_picture(1024, 94, colour(13));
    clear_screen();
    draw_screen();
    EXPECT_EQ(pixel(500, 300), colour(10));
    for (int x : {289, 714}) {
        EXPECT_EQ(pixel(x - 1, 50), colour(10));
        EXPECT_EQ(pixel(x, 50), colour(11));
        EXPECT_EQ(pixel(x + 2, 640), colour(11));  // the last piece, at y 541
        EXPECT_EQ(pixel(x + 3, 50), colour(10));
        EXPECT_EQ(pixel(x, 641), colour(10));
    }
    EXPECT_EQ(pixel(290, 5), colour(12));  // the grid over the zone line
    EXPECT_EQ(pixel(714, 5), colour(11));  // past the grid's width
    // The first piece of the zone line starts at y 3, so the background still shows on row 2.
    EXPECT_EQ(pixel(714, 2), colour(10));
    expect_placed(0, 674, 1024, 94, colour(13));
}

TEST_F(ScreenTest, ZoneLinePiecesAtTheirPlaces) {
    // Full pieces are 100 high and the last one, at 541, overlaps the one at 503. With 2 x 2
    // pictures the origin of every piece can be seen separately.
    img_wline = create_solid_picture(2, 2, colour(11));
    clear_screen();
    draw_screen();
    for (int x : {289, 714}) {
        for (int y : {3, 103, 203, 303, 403, 503, 541}) {
            expect_placed(x, y, 2, 2, colour(11));
        }
    }
}

TEST_F(ScreenTest, LitBoxesExactlyWhereTheirPicksAreOn) {
    img_box = create_solid_picture(10, 10, colour(20));
    img_dash = create_solid_picture(1024, 94, colour(13));
    // The two sides get different layers, so reading one side's picks for the other's boxes would
    // light the wrong ones.
    own_layer_pick[2] = 1;
    own_layer_pick[8] = 1;
    target_layer_pick[1] = 1;
    target_layer_pick[5] = 1;
    clear_screen();
    draw_screen();
    for (int layer = 1; layer <= stack_layers; ++layer) {
        // Boxes stand 54 pixels apart: layer 8 is at 1 + 54 * 7 = 379 on the own side and at 969
        // on the target side.
        const int own_x = 1 + 54 * (layer - 1);
        const int target_x_pos = 591 + 54 * (layer - 1);
        if (own_layer_pick[layer] == 1) {
            expect_placed(own_x, 675, 10, 10, colour(20));
        } else {
            EXPECT_EQ(pixel(own_x, 675), colour(13)) << layer;
        }
        if (target_layer_pick[layer] == 1) {
            expect_placed(target_x_pos, 675, 10, 10, colour(20));
        } else {
            EXPECT_EQ(pixel(target_x_pos, 675), colour(13)) << layer;
        }
    }
}

TEST_F(ScreenTest, ButtonsShowTheirLitPicturesExactlyWhileLit) {
    struct Button {
        int32_t* lit;
        int32_t* unlit_picture;
        int32_t* lit_picture;
        int x;
    };
    const Button buttons[] = {{&move_button_lit, &img_mov, &img_mov2, 3},
                              {&rally_button_lit, &img_rally, &img_rally2, 57},
                              {&shoot_button_lit, &img_shoot, &img_shoot2, 111},
                              {&fight_button_lit, &img_fight, &img_fight2, 165}};
    int n = 30;
    // Colours are handed out in this order, which the checks below rely on: button i is 30 + 2 * i
    // unlit and one more when lit, and the last two pictures get 38 and 39.
    for (const Button& b : buttons) {
        *b.unlit_picture = create_solid_picture(50, 30, colour(n++));
        *b.lit_picture = create_solid_picture(50, 30, colour(n++));
    }
    img_next = create_solid_picture(50, 30, colour(n++));
    img_end = create_solid_picture(50, 30, colour(n++));

    // Runs through all 16 combinations, with bit i lighting button i, so a button that reacts to
    // another one's flag is caught. Mask 5 lights buttons 0 and 2, and button 2 then shows colour
    // 30 + 4 + 1 = 35.
    for (int mask = 0; mask < 16; ++mask) {
        for (int i = 0; i < 4; ++i) {
            *buttons[i].lit = (mask >> i) & 1;
        }
        clear_screen();
        draw_screen();
        for (int i = 0; i < 4; ++i) {
            const int index = 30 + 2 * i + ((mask >> i) & 1);
            SCOPED_TRACE(testing::Message() << "mask " << mask << " button " << i);
            expect_placed(buttons[i].x, 736, 50, 30, colour(index));
        }
        expect_placed(219, 736, 50, 30, colour(38));
        expect_placed(273, 736, 50, 30, colour(39));
    }
}

TEST_F(ScreenTest, ButtonsAndBoxesLieOverThePanelAndFramesOverTheBoard) {
    // Reaches down behind the panel, so the panel must be drawn later to show at all.
    img_bakboard = create_solid_picture(1024, 768, colour(10));
    img_hexes = create_solid_picture(1024, 674, colour(12));
    img_dash = create_solid_picture(1024, 94, colour(13));
    img_box = create_solid_picture(54, 52, colour(20));
    img_mov = create_solid_picture(50, 30, colour(21));
    own_layer_pick[1] = 1;
    // From the origin (0, 576) this frame runs down to row 695, which puts 21 of its rows over the
    // panel.
    img_select = create_solid_picture(frame_w, 120, select_colour);
    sel_x = 1;
    sel_y = 10;  // a tall frame reaches below the board, over the panel
    clear_screen();
    draw_screen();
    EXPECT_EQ(pixel(0, 673), select_colour);
    EXPECT_EQ(pixel(100, 673), colour(12));
    // Left of the box, which starts at x 1, and below the end of the frame, so only the panel is
    // left here.
    EXPECT_EQ(pixel(0, 700), colour(13));
    EXPECT_EQ(pixel(1, 675), select_colour);  // the frame is drawn after the boxes
    // The box covers rows 675..726, and this point lies below the frame's last row.
    EXPECT_EQ(pixel(20, 720), colour(20));
    EXPECT_EQ(pixel(3, 736), colour(21));  // the button over the box
}

}  // namespace
