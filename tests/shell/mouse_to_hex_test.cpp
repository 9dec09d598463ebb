#include <gtest/gtest.h>

#include "shell/mouse_to_hex.h"
#include "shell_fixture.h"

namespace {

struct PickCase {
    int start_x, start_y;
    int mouse_x, mouse_y;
    int want_x, want_y;
};

// y = 650 lies in no row band, so those cases show the column alone.
const PickCase pick_cases[] = {
    // column edges
    {4, 3, 17, 650, 4, 3},
    {4, 3, 18, 650, 1, 3},
    {4, 3, 58, 650, 1, 3},
    {4, 3, 59, 650, 4, 3},
    {4, 3, 77, 650, 4, 3},
    {4, 3, 78, 650, 2, 3},
    {4, 3, 116, 650, 2, 3},
    {4, 3, 117, 650, 4, 3},
    {4, 3, 986, 650, 17, 3},
    {4, 3, 987, 650, 4, 3},
    {4, 3, -5, 650, 4, 3},
    {4, 3, 5000, 650, 4, 3},
    // row edges in an odd column (column 5)
    {5, 3, 270, 0, 5, 3},
    {5, 3, 270, 1, 5, 1},
    {5, 3, 270, 64, 5, 1},
    {5, 3, 270, 65, 5, 2},
    {5, 3, 270, 576, 5, 9},
    {5, 3, 270, 577, 5, 10},
    {5, 3, 270, 642, 5, 10},
    {5, 3, 270, 643, 5, 3},
    // row edges in an even column (column 4)
    {4, 3, 212, 33, 4, 3},
    {4, 3, 212, 34, 4, 1},
    {4, 3, 212, 97, 4, 1},
    {4, 3, 212, 98, 4, 2},
    {4, 3, 212, 609, 4, 9},
    {4, 3, 212, 610, 4, 10},
    {4, 3, 212, 642, 4, 10},
    {4, 3, 212, 643, 4, 3},
    // the row table follows the column as it stands: found, or kept when x is in no band
    {4, 3, 270, 20, 5, 1},
    {5, 3, 65, 20, 5, 1},
    {4, 3, 65, 20, 4, 3},
    {4, 3, 100, 650, 2, 3},
    {4, 3, 100, 20, 2, 3},
    // the panel changes the column, never the row
    {4, 3, 270, 700, 5, 3},
    {4, 3, 65, 700, 4, 3},
    // a column outside the board before the call, and x in no band: nothing changes
    {0, 3, 10, 300, 0, 3},
    {18, 3, 10, 300, 18, 3},
};

void point_at(int x, int y) {
    ScriptEvent event;
    event.frame = 1;
    event.kind = ScriptEvent::move;
    event.x = x;
    event.y = y;
    use_headless_backend({event});
    key_hit(27);
}

std::string describe(const PickCase& c) {
    return "from (" + std::to_string(c.start_x) + ", " + std::to_string(c.start_y) +
           ") at pointer (" + std::to_string(c.mouse_x) + ", " + std::to_string(c.mouse_y) + ")";
}

using MouseToHexTest = ShellTest;

TEST_F(MouseToHexTest, SelectedHexFollowsTheBands) {
    for (const PickCase& c : pick_cases) {
        sel_x = c.start_x;
        sel_y = c.start_y;
        target_x = 15;
        target_y = 2;
        point_at(c.mouse_x, c.mouse_y);
        pick_selected_hex();
        EXPECT_EQ(sel_x, c.want_x) << describe(c);
        EXPECT_EQ(sel_y, c.want_y) << describe(c);
        EXPECT_EQ(target_x, 15) << describe(c);
        EXPECT_EQ(target_y, 2) << describe(c);
    }
}

TEST_F(MouseToHexTest, TargetHexFollowsTheSameBands) {
    for (const PickCase& c : pick_cases) {
        target_x = c.start_x;
        target_y = c.start_y;
        sel_x = 4;
        sel_y = 3;
        point_at(c.mouse_x, c.mouse_y);
        pick_target_hex();
        EXPECT_EQ(target_x, c.want_x) << describe(c);
        EXPECT_EQ(target_y, c.want_y) << describe(c);
        EXPECT_EQ(sel_x, 4) << describe(c);
        EXPECT_EQ(sel_y, 3) << describe(c);
    }
}

TEST_F(MouseToHexTest, PickColumnHoldsTheColumnFoundOrZero) {
    point_at(986, 300);
    pick_target_hex();
    EXPECT_EQ(pick_column, 17);
    point_at(987, 300);
    pick_selected_hex();
    EXPECT_EQ(pick_column, 0);
}

TEST_F(MouseToHexTest, EveryHexCentrePicksItsHex) {
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            const int x = 58 * (column - 1) + 38;
            const int y = 64 * (row - 1) + (column % 2 == 0 ? 32 : 0) + 33;
            point_at(x, y);
            pick_selected_hex();
            EXPECT_EQ(sel_x, column) << x << ", " << y;
            EXPECT_EQ(sel_y, row) << x << ", " << y;
        }
    }
}

}  // namespace
