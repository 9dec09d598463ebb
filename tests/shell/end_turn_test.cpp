#include <gtest/gtest.h>

#include "shell/end_turn.h"
#include "shell_fixture.h"

namespace {

using EndTurnTest = ShellTest;

TEST_F(EndTurnTest, StacksAfterTheEndOfTurn) {
    struct Case {
        Stack before, after;
    };
    const Case cases[] = {
        // the sixth and later player units in good order go, counted from layer 1 up
        {{101, 1, 2, 3, 4, 5, 1, 2}, {101, 1, 2, 3, 4, 5, 0, 0}},
        // routed units are not counted
        {{51, 1, 2, 3, 4, 5, 21, 52}, {51, 1, 2, 3, 4, 5, 52, 0}},
        // the limit counts codes that the purge removes: the 5 is lost
        {{1, 2, 21, 3, 4, 5, 22, 23}, {1, 2, 3, 4, 0, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 101, 102, 103}, {1, 2, 3, 4, 5, 101, 102, 103}},
        {{0, 0, 0, 0, 0, 0, 0, 3}, {3, 0, 0, 0, 0, 0, 0, 0}},
        {{13, 14, 15, 113, 114, 115, 21, 121}, {0, 0, 0, 0, 0, 0, 0, 0}},
        // the edges of the kept bands
        {{5, 6, 49, 50, 55, 56, 99, 100}, {5, 50, 55, 100, 0, 0, 0, 0}},
        {{111, 112, 149, 150, 155, 156, 1999, 2000}, {111, 150, 155, 2000, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (auto [column, row] : {std::pair{1, 1}, std::pair{17, 10}, std::pair{9, 4}}) {
            create_boards();
            put_stack(column, row, c.before);
            end_turn_processing();
            EXPECT_EQ(stack_at(column, row), c.after) << "hex " << column << ", " << row;
        }
    }
}

TEST_F(EndTurnTest, CountsTheTurnAndLeavesCellsOffTheBoard) {
    unit_board[0][3][1] = 30;
    unit_board[3][0][2] = 7;
    unit_board[3][3][9] = 30;
    unit_board[3][3][0] = 7;
    put_stack(3, 3, {0, 0, 7});
    turn_count = 4;
    acted_flag(3, 3) = 1;
    end_turn_processing();
    EXPECT_EQ(turn_count, 5);
    EXPECT_EQ(unit_board[0][3][1], 30);
    EXPECT_EQ(unit_board[3][0][2], 7);
    EXPECT_EQ(unit_board[3][3][9], 30);
    EXPECT_EQ(unit_board[3][3][0], 7);
    EXPECT_EQ(unit_board[3][3][3], 0);
    EXPECT_EQ(acted_flag(3, 3), 1);
}

}  // namespace
