// The units on the map and in the two stack strips: positions, pictures and drawing order.
#include "display/units.h"

#include <set>

#include "display_fixture.h"

namespace {

constexpr int small = 4;

class UnitsTest : public DisplayTest {
  protected:
    // Every unit code gets a small picture of a colour of its own.
    void give_every_code_a_picture(int size = small) {
        for (size_t i = 0; i < unit_handles.size(); ++i) {
            *unit_handles[i].handle = create_solid_picture(size, size, colour_of(i));
        }
    }
    static uint32_t colour_of(size_t index) { return colour(static_cast<int>(index) + 50); }

    static int origin_x(int column) { return 58 * (column - 1); }
    static int origin_y(int column, int row) { return 64 * (row - 1) + (column % 2 == 0 ? 32 : 0); }
};

TEST_F(UnitsTest, EmptyBoardDrawsNothing) {
    give_every_code_a_picture();
    const Frame before = snapshot();
    draw_map_units();
    draw_stack_strips();
    EXPECT_TRUE(rows_equal(snapshot(), before, 0, screen_height - 1));
}

TEST_F(UnitsTest, EveryCodeWithItsOwnPictureInEveryLayerAndBothStrips) {
    give_every_code_a_picture();
    sel_x = 1;
    sel_y = 1;
    target_x = 17;
    target_y = 10;
    for (int layer = 1; layer <= stack_layers; ++layer) {
        create_boards();
        // One code a hex, in this layer: 64 hexes, column after column.
        for (size_t i = 0; i < unit_handles.size(); ++i) {
            const int column = 1 + static_cast<int>(i) / board_rows;
            const int row = 1 + static_cast<int>(i) % board_rows;
            unit_board[column][row][layer] = unit_handles[i].code;
        }
        clear_screen();
        draw_map_units();
        for (size_t i = 0; i < unit_handles.size(); ++i) {
            const int column = 1 + static_cast<int>(i) / board_rows;
            const int row = 1 + static_cast<int>(i) % board_rows;
            SCOPED_TRACE(testing::Message()
                         << "code " << unit_handles[i].code << " layer " << layer);
            expect_placed(origin_x(column) + 12 + layer, origin_y(column, row) + 7 + layer, small,
                          small, colour_of(i));
        }

        for (size_t i = 0; i < unit_handles.size(); ++i) {
            unit_board[1][1][layer] = unit_handles[i].code;
            unit_board[17][10][layer] = unit_handles[(i + 1) % unit_handles.size()].code;
            clear_screen();
            draw_stack_strips();
            SCOPED_TRACE(testing::Message()
                         << "strips: code " << unit_handles[i].code << " layer " << layer);
            expect_placed(3 + 54 * (layer - 1), 677, small, small, colour_of(i));
            expect_placed(593 + 54 * (layer - 1), 677, small, small,
                          colour_of((i + 1) % unit_handles.size()));
        }
    }
}

TEST_F(UnitsTest, CodesWithoutAPictureDrawNothing) {
    give_every_code_a_picture();
    std::set<int> drawn;
    for (const CodeHandle& unit : unit_handles) {
        drawn.insert(unit.code);
    }
    // Every other code from -20 to 2100 somewhere on the board, and in both strips.
    int code = -20;
    auto next_code = [&] {
        while (drawn.count(code) != 0) {
            ++code;
        }
        return code++;
    };
    while (code <= 2100) {
        for (int column = 0; column < board_array_columns; ++column) {
            for (int row = 0; row < board_array_rows; ++row) {
                for (int layer = 0; layer < board_array_layers; ++layer) {
                    unit_board[column][row][layer] = next_code();
                }
            }
        }
        clear_screen();
        draw_map_units();
        draw_stack_strips();
        for (int y = 0; y < screen_height; ++y) {
            for (int x = 0; x < screen_width; ++x) {
                ASSERT_EQ(pixel(x, y), black) << x << "," << y << " before code " << code;
            }
        }
    }
}

TEST_F(UnitsTest, LayerPositionsDependOnTheLayerAlone) {
    img_unit_1 = create_solid_picture(small, small, colour(1));
    img_unit_5 = create_solid_picture(small, small, colour(5));
    img_unit_185 = create_solid_picture(small, small, colour(6));
    struct Case {
        int column, row, layer, code, x, y;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 13, 8},      {1, 1, 2, 1, 14, 9},        {2, 1, 1, 1, 71, 40},
        {17, 10, 8, 5, 948, 591}, {16, 10, 8, 185, 890, 623}, {4, 3, 5, 1, 191, 172},
    };
    for (const Case& c : cases) {
        create_boards();
        unit_board[c.column][c.row][c.layer] = c.code;
        clear_screen();
        draw_map_units();
        const uint32_t expect = c.code == 1 ? colour(1) : c.code == 5 ? colour(5) : colour(6);
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row << " layer " << c.layer);
        expect_placed(c.x, c.y, small, small, expect);
    }
}

TEST_F(UnitsTest, OriginOfTheLastHexIsLeftBehind) {
    unit_px = 5;
    unit_py = 7;
    draw_map_units();
    EXPECT_EQ(unit_px, 928);
    EXPECT_EQ(unit_py, 576);
}

// Two 50-pixel pictures one layer apart overlap everywhere but a one-pixel rim.
struct OrderCase {
    int lower_code, upper_code;  // in layers 1 and 2
    int top_code;                // which of them shows where they overlap
};

TEST_F(UnitsTest, PictureOnTopByTableRowThenLayer) {
    const OrderCase cases[] = {
        {51, 1, 51},      // routed (row 11) over fresh (row 1), whatever the layers
        {1, 51, 51},      //
        {101, 1, 1},      // one row: the higher layer on top
        {1, 101, 101},    //
        {13, 51, 13},     // row 21 over row 11, although it looks like code 1
        {21, 101, 21},    // row 2 over row 1 across the sides
        {185, 5, 185},    // the last row over an early one
        {133, 35, 35},    // rows 22 and 26
        {3, 3, 3},        // the same code
        {163, 183, 183},  // rows 27 and 28
    };
    give_every_code_a_picture(50);
    auto colour_for = [&](int code) {
        for (size_t i = 0; i < unit_handles.size(); ++i) {
            if (unit_handles[i].code == code) {
                return colour_of(i);
            }
        }
        return black;
    };
    for (const OrderCase& c : cases) {
        create_boards();
        unit_board[9][5][1] = c.lower_code;
        unit_board[9][5][2] = c.upper_code;
        clear_screen();
        draw_map_units();
        const int x = origin_x(9);
        const int y = origin_y(9, 5);
        SCOPED_TRACE(testing::Message() << c.lower_code << " under " << c.upper_code);
        EXPECT_EQ(pixel(x + 13, y + 8), colour_for(c.lower_code));            // layer 1 alone
        EXPECT_EQ(pixel(x + 14 + 49, y + 9 + 49), colour_for(c.upper_code));  // layer 2 alone
        EXPECT_EQ(pixel(x + 30, y + 30), colour_for(c.top_code));
    }
}

TEST_F(UnitsTest, LaterHexesLieOverEarlierOnes) {
    img_unit_1 = create_solid_picture(80, 80, colour(1));
    img_unit_2 = create_solid_picture(80, 80, colour(2));
    img_unit_3 = create_solid_picture(80, 80, colour(3));
    unit_board[2][2][1] = 3;  // column 2 comes after the whole of column 1
    unit_board[1][2][1] = 2;  // below (1, 1) in its column
    unit_board[1][1][1] = 1;
    draw_map_units();
    EXPECT_EQ(pixel(13, 8), colour(1));
    EXPECT_EQ(pixel(13 + 79, 80), colour(2));           // (1, 2) over (1, 1)
    EXPECT_EQ(pixel(58 + 13, 96 + 8), colour(3));       // (2, 2) over (1, 2)
    EXPECT_EQ(pixel(13 + 79, 64 + 8 + 79), colour(3));  // (2, 2) begins at (71, 104)
}

TEST_F(UnitsTest, StripSlotsAndTheirOverlap) {
    img_unit_5 = create_solid_picture(small, small, colour(5));
    img_unit_185 = create_solid_picture(small, small, colour(6));
    unit_board[15][2][8] = 5;
    unit_board[4][3][1] = 185;
    draw_stack_strips();
    expect_placed(971, 677, small, small, colour(5));
    expect_placed(3, 677, small, small, colour(6));

    // Wide pictures: each layer's slots come after those of the layer below.
    create_boards();
    img_unit_1 = create_solid_picture(300, 10, colour(1));
    img_unit_2 = create_solid_picture(60, 20, colour(2));
    unit_board[4][3][1] = 1;
    unit_board[4][3][2] = 2;
    unit_board[4][3][8] = 1;
    unit_board[15][2][1] = 2;
    clear_screen();
    draw_stack_strips();
    EXPECT_EQ(pixel(56, 677), colour(1));
    EXPECT_EQ(pixel(57, 677), colour(2));   // layer 2 over the right of layer 1
    EXPECT_EQ(pixel(117, 677), colour(1));  // layer 1 again past layer 2's end at 116
    EXPECT_EQ(pixel(600, 677), colour(1));  // left layer 8 over right layer 1
    EXPECT_EQ(pixel(600, 690), colour(2));  // right layer 1 below left layer 8's lower edge
}

TEST_F(UnitsTest, SameHexShowsInBothStrips) {
    give_every_code_a_picture();
    target_x = sel_x;
    target_y = sel_y;
    unit_board[sel_x][sel_y][3] = 23;
    unit_board[sel_x][sel_y][6] = 151;
    const Frame with_two = render([] { draw_stack_strips(); });
    EXPECT_EQ(with_two[677 * screen_width + 3 + 108], with_two[677 * screen_width + 593 + 108]);
    EXPECT_EQ(with_two[677 * screen_width + 3 + 270], with_two[677 * screen_width + 593 + 270]);
    EXPECT_NE(with_two[677 * screen_width + 3 + 108], black);
    EXPECT_NE(with_two[677 * screen_width + 3 + 270], black);
}

TEST_F(UnitsTest, StripsOfCellsOutsideTheHexes) {
    give_every_code_a_picture();
    img_unit_1 = create_solid_picture(small, small, colour(1));
    // Column 0 and row 0 are cells of the board: the strip shows what they hold.
    unit_board[0][4][2] = 1;
    target_x = 0;
    target_y = 4;
    draw_stack_strips();
    expect_placed(593 + 54, 677, small, small, colour(1));

    // Beyond the boards nothing shows, and nothing is read: (0, 11) would read (1, 0).
    for (int layer = 1; layer <= stack_layers; ++layer) {
        unit_board[1][0][layer] = 1;
        unit_board[4][0][layer] = 1;
    }
    for (const auto& [column, row] :
         {std::pair{0, 11}, std::pair{3, 11}, std::pair{18, 1}, std::pair{-1, 3}}) {
        target_x = column;
        target_y = row;
        clear_screen();
        draw_stack_strips();
        for (int layer = 1; layer <= stack_layers; ++layer) {
            EXPECT_EQ(pixel(593 + 54 * (layer - 1), 677), black) << column << "," << row;
        }
    }
}

}  // namespace
