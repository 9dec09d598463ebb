/*
 * Checks the shared board arrays: their start values and memory layout, how stacks are packed, and
 * how the acted flags are cleared. The state is global, so a test that uses it resets it first and
 * then writes the cells it needs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/game_state.h"
#include "support/stacks.h"

namespace {

TEST(GameState, StartValues) {
    reset_game_state();
    EXPECT_EQ(sel_x, 4);
    EXPECT_EQ(sel_y, 3);
    EXPECT_EQ(target_x, 15);
    EXPECT_EQ(target_y, 2);
    EXPECT_EQ(phase, phase_status);
    EXPECT_EQ(interacted, 0);
    EXPECT_EQ(turn_count, 0);
    for (int l = 1; l <= 8; ++l) {
        // Picks are indexed by layer, so the loop runs from 1 to 8.
        EXPECT_EQ(own_layer_pick[l], 0);
        EXPECT_EQ(target_layer_pick[l], 0);
    }
    EXPECT_EQ(sizeof unit_board / sizeof(int32_t), 4158u);
    // The layout is column, then row, then layer: 21 layers a row and 11 rows a column make 231,
    // and 18 columns make the 4158 above. Cell [1][2][3] is thus at 276.
    EXPECT_EQ(&unit_board[1][2][3] - &unit_board[0][0][0], 1 * 231 + 2 * 21 + 3);
}

// One stack on a hex, the number of passes run on it and the layers expected afterwards.
struct CompactCase {
    Stack before;
    int passes;
    Stack after;
};

TEST(CompactStacks, PacksOneGapPerRunPerPass) {
    const int32_t A = 1, B = 102, C = 55;
    const std::vector<CompactCase> cases = {
        {{0, A, B, C, 0, 0, 0, 0}, 1, {A, B, C, 0, 0, 0, 0, 0}},
        {{0, 0, 0, A, 0, 0, 0, 0}, 1, {0, 0, A, 0, 0, 0, 0, 0}},
        {{0, 0, 0, A, 0, 0, 0, 0}, 3, {A, 0, 0, 0, 0, 0, 0, 0}},
        {{A, B, C, A, B, C, A, B}, 1, {A, B, C, A, B, C, A, B}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{A, 0, B, 0, C, 0, 0, 0}, 1, {A, B, 0, C, 0, 0, 0, 0}},
        {{A, 0, B, 0, C, 0, 0, 0}, 2, {A, B, C, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, A}, 7, {A, 0, 0, 0, 0, 0, 0, 0}},
    };
    // A single pass need not pack a stack: a lone unit on layer 4 only drops to layer 3, and one
    // on layer 8 needs seven passes to reach the bottom.
    for (const CompactCase& c : cases) {
        reset_game_state();
        // The last column and row, so a loop that stopped one short would leave the stack as it
        // was.
        put_stack(17, 10, c.before);
        for (int i = 0; i < c.passes; ++i) {
            compact_stacks();
        }
        EXPECT_EQ(stack_at(17, 10), c.after);
    }
}

TEST(CompactStacks, TouchesOnlyStackLayersOfBoardHexes) {
    reset_game_state();
    unit_board[0][3][2] = 5;  // column 0
    unit_board[3][0][2] = 5;  // row 0
    unit_board[3][3][0] = 5;  // layer 0
    unit_board[3][3][9] = 5;  // above the stack
    compact_stacks();
    EXPECT_EQ(unit_board[0][3][2], 5);
    EXPECT_EQ(unit_board[3][0][2], 5);
    EXPECT_EQ(unit_board[3][3][0], 5);
    // Layer 1 lies empty above a filled layer 0, and layer 8 below a filled layer 9; neither may
    // take its neighbour's unit.
    EXPECT_EQ(unit_board[3][3][1], 0);
    EXPECT_EQ(unit_board[3][3][8], 0);
    EXPECT_EQ(unit_board[3][3][9], 5);
}

TEST(ActedFlags, ClearOnlyTheFlags) {
    reset_game_state();
    unit_board[2][2][1] = 3;
    acted_flag(2, 2) = 1;
    acted_flag(17, 10) = 1;
    clear_acted_flags();
    EXPECT_EQ(acted_flag(2, 2), 0);
    EXPECT_EQ(acted_flag(17, 10), 0);
    EXPECT_EQ(unit_board[2][2][1], 3);
}

TEST(ToggleFlag, TwiceRestores) {
    int32_t flag = 0;
    toggle_flag(flag);
    EXPECT_EQ(flag, 1);
    toggle_flag(flag);
    EXPECT_EQ(flag, 0);
}

}  // namespace
