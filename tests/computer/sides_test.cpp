/*
 * Checks the swap of the two sides' unit codes and the test for a finished battle. Codes 1..99 are
 * the player's and 101..199 the computer's, and a swap moves a code by 100 to the other band, so a
 * second swap restores the board. The outcome counts only units in good order, 1..49 and 101..149,
 * standing on layers 1..8 of the board's hexes.
 */
#include <cstring>

#include "computer/sides.h"
#include "computer_fixture.h"

namespace {

using SidesTest = BoardTest;

TEST_F(SidesTest, SwapExchangesBandsAndTwiceRestores) {
    put_stack(3, 4, {7, 21, 57, 101, 121, 157});
    swap_sides();
    // Stack literals stand in parentheses because the macro would otherwise split its arguments at
    // the commas between the braces.
    EXPECT_EQ(stack_at(3, 4), (Stack{107, 121, 157, 1, 21, 57, 0, 0}));
    swap_sides();
    EXPECT_EQ(stack_at(3, 4), (Stack{7, 21, 57, 101, 121, 157, 0, 0}));
}

TEST_F(SidesTest, SwapMapsEveryCodeOnce) {
    // Every code 0..199 once, spread over the board's stacks.
    int code = 0;
    // Eight layers in ten rows take 80 codes a column, so 200 codes end in column 3, row 5. Code
    // 100 lands at column 2, row 3, layer 5 and, like 0, must stay as it is.
    for (int column = 1; column <= board_columns && code < 200; ++column) {
        for (int row = 1; row <= board_rows && code < 200; ++row) {
            for (int layer = 1; layer <= stack_layers && code < 200; ++layer) {
                unit_board[column][row][layer] = code++;
            }
        }
    }
    Board before;
    std::memcpy(before, unit_board, sizeof before);
    swap_sides();
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                const int32_t was = before[column][row][layer];
                int32_t expected = was;
                if (was >= 1 && was <= 99) {
                    expected = was + 100;
                } else if (was >= 101 && was <= 199) {
                    expected = was - 100;
                }
                ASSERT_EQ(unit_board[column][row][layer], expected) << "code " << was;
            }
        }
    }
    swap_sides();
    EXPECT_EQ(std::memcmp(before, unit_board, sizeof before), 0);
}

TEST_F(SidesTest, SwapLeavesCellsOutsideTheStacksAlone) {
    unit_board[0][4][1] = 7;    // column 0: no hex
    unit_board[4][0][1] = 107;  // row 0: no hex
    unit_board[4][4][0] = 7;    // layer 0
    unit_board[4][4][9] = 7;    // above the stack
    swap_sides();
    EXPECT_EQ(unit_board[0][4][1], 7);
    EXPECT_EQ(unit_board[4][0][1], 107);
    EXPECT_EQ(unit_board[4][4][0], 7);
    EXPECT_EQ(unit_board[4][4][9], 7);
}

struct OutcomeCase {
    const char* name;
    Stack stack;
    bool decided;
    int32_t phase_after;
};

// An empty board meets both conditions, and counts as lost because that test comes first.
TEST_F(SidesTest, CheckOutcomeTestsLostBeforeWon) {
    const OutcomeCase cases[] = {
        {"empty board", {}, true, phase_lost},
        {"only computer units", {101, 149}, true, phase_lost},
        {"player routed only", {51, 99, 105}, true, phase_lost},
        {"only player units", {1, 49}, true, phase_won},
        {"computer routed only", {49, 150, 199}, true, phase_won},
        {"code 50 and 100 are nobody's", {50, 100, 5}, true, phase_won},
        {"both sides stand", {49, 149}, false, phase_fight},
        {"moved units stand", {21, 121}, false, phase_fight},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_computer();
        phase = phase_fight;
        // The last hex of the board, so a scan that stops one column or row short misses the
        // stack.
        put_stack(17, 10, c.stack);
        EXPECT_EQ(check_outcome(), c.decided);
        EXPECT_EQ(phase, c.phase_after);
    }
}

TEST_F(SidesTest, CheckOutcomeLooksOnlyAtBoardHexes) {
    phase = phase_fight;
    put_stack(5, 5, {7});
    // If one of these three 107s were counted, the computer would still have a unit standing and
    // the battle would not be decided.
    unit_board[0][5][1] = 107;
    unit_board[5][0][1] = 107;
    unit_board[5][5][9] = 107;
    EXPECT_TRUE(check_outcome());
    EXPECT_EQ(phase, phase_won);
}

}  // namespace
