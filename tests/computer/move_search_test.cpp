/*
 * Checks how the computer rolls its layer picks and how it searches for a player unit to move
 * towards. Each test sets up a board, runs the code, then reads the picks or the target, the fail
 * count and the random generator. Draws are counted from a saved generator state, so it has to be
 * taken after the set-up and right before the call. Below the cap a pick costs two draws; from the
 * cap on, slots are counted without drawing.
 */
#include <cstring>
#include <set>

#include "computer/search_windows.h"
#include "computer_fixture.h"
#include "support/dice.h"

namespace {

using LayerPicksTest = BoardTest;

TEST_F(LayerPicksTest, EachRollClearsItsRowAndTheFirstTwoStayOn) {
    // Indexed by the roll, so entry 0 is not read. Roll 3 gives {5, 6}: layers 5 and 6 must end at
    // 0, the others at 1.
    const std::set<int> off_after[21] = {
        {},     {},  {4},    {5, 6}, {3}, {}, {6, 7, 8}, {4, 6}, {3, 8}, {3}, {3, 6, 8},
        {5, 7}, {5}, {3, 6}, {4, 7}, {4}, {}, {},        {},     {},     {},
    };
    for (int roll = 1; roll <= 20; ++roll) {
        SCOPED_TRACE(roll);
        const int32_t start = find_state([&] { return random_int(1, 20) == roll; });
        ASSERT_NE(start, -1);
        for (int layer = 1; layer <= stack_layers; ++layer) {
            // Odd layers start on and even ones off, so a layer left untouched shows up: on roll
            // 3, layer 2 must go from 0 to 1 and layer 5 from 1 to 0.
            own_layer_pick[layer] = layer % 2;
        }
        roll_layer_picks();
        EXPECT_EQ(dice_roll, roll);
        for (int layer = 1; layer <= stack_layers; ++layer) {
            EXPECT_EQ(own_layer_pick[layer], off_after[roll].count(layer) ? 0 : 1)
                << "layer " << layer;
        }
        // The roll and the discarded 1..2.
        EXPECT_EQ(draws_since(start), 2);
    }
}

using MoveSearchTest = BoardTest;

// Written out, not taken from the game, so that these tests pin the cap's value.
constexpr int32_t cap = 9300;

TEST_F(MoveSearchTest, NoPlayerUnitInGoodOrderLeavesTheTarget) {
    put_stack(9, 5, {105, 121});
    put_stack(9, 4, {55, 150});
    put_stack(10, 5, {50});
    sel_x = target_x = 9;
    sel_y = target_y = 5;
    const int32_t start = random_state();
    search_move_target();
    EXPECT_EQ(target_x, 9);
    EXPECT_EQ(target_y, 5);
    EXPECT_EQ(sel_x, 9);
    EXPECT_EQ(sel_y, 5);
    // Without a find every count up to the cap is one drawn pick, and the count runs on.
    EXPECT_EQ(draws_since(start), 2 * cap);
    EXPECT_GT(ai_fail_count, cap);
}

TEST_F(MoveSearchTest, PicksAboveFiftyAreDrawnAgainUntilTheCap) {
    // Column 0 and row 0 are filled too, because the radius 1 pick window round (1, 1) is 0..3
    // both ways and an empty cell there would not be drawn again.
    for (int column = 0; column <= board_columns; ++column) {
        for (int row = 0; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                unit_board[column][row][layer] = 150;
            }
        }
    }
    unit_board[1][1][1] = 105;
    sel_x = target_x = 1;
    sel_y = target_y = 1;
    const int32_t start = random_state();
    search_move_target();
    // The first slot draws until the cap; every later slot only counts.
    EXPECT_EQ(draws_since(start), 2 * cap);
    // Radius 1 is swept round the starting pick (0, 0): 4 cells, 64 slots. The first slot uses up
    // all the draws, so the pick it ends on is the centre for the other radii.
    int32_t slots = 16 * window_cells(sweep_window(0, 0, 1));
    for (int radius = 2; radius <= search_radii; ++radius) {
        slots += 16 * window_cells(sweep_window(ai_pick_x, ai_pick_y, radius));
    }
    EXPECT_EQ(ai_fail_count, cap + slots);
    EXPECT_EQ(target_x, 1);
    EXPECT_EQ(target_y, 1);
}

TEST_F(MoveSearchTest, TheLastPickBelowTheCapDrawsColumnThenRow) {
    put_stack(9, 5, {105});
    sel_x = target_x = 9;
    sel_y = target_y = 5;
    ai_fail_count = cap - 1;
    const int32_t start = random_state();
    // Plays the two draws ahead, then rewinds the generator so that the search repeats them.
    // Separate statements keep the column draw before the row draw.
    const int expected_column = random_int(8, 11);  // the radius 1 pick window
    const int expected_row = random_int(4, 7);
    set_random_state(start);
    search_move_target();
    EXPECT_EQ(draws_since(start), 2);
    EXPECT_EQ(ai_pick_x, expected_column);
    EXPECT_EQ(ai_pick_y, expected_row);
}

// The slots are 16 for each swept cell: the eight windows round (9, 5) hold 795 cells, giving
// 12720, and those round (0, 0) hold 290, giving 4640.
struct CapCase {
    Cell standing;
    int32_t slots;
};

TEST_F(MoveSearchTest, SlotsAtTheCapDrawNothing) {
    // The sweep windows stay centred on the standing pick, so the slot count is known.
    const CapCase cases[] = {{{9, 5}, 12720}, {{0, 0}, 4640}};
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.slots);
        reset_computer();
        put_stack(3, 3, {105});
        put_stack(12, 8, {7});  // never drawn, so never found
        sel_x = target_x = 3;
        sel_y = target_y = 3;
        ai_pick_x = c.standing.column;
        ai_pick_y = c.standing.row;
        ai_fail_count = cap;
        const int32_t start = random_state();
        search_move_target();
        EXPECT_EQ(random_state(), start);
        EXPECT_EQ(ai_fail_count, cap + c.slots);
        EXPECT_EQ(ai_pick_x, c.standing.column);
        EXPECT_EQ(ai_pick_y, c.standing.row);
        EXPECT_EQ(target_x, 3);
        EXPECT_EQ(target_y, 3);
    }
}

// At the cap the search still examines the standing pick. The 7 on layer 3 of (10, 3) is found
// there, which lowers the count and lets drawing resume; otherwise the count would run on past the
// cap.
TEST_F(MoveSearchTest, AStandingPickThatFindsRestartsTheDrawing) {
    put_stack(9, 3, {105});
    put_stack(10, 3, {150, 150, 7});
    sel_x = target_x = 9;
    sel_y = target_y = 3;
    ai_pick_x = 10;
    ai_pick_y = 3;
    ai_fail_count = cap;
    const int32_t start = random_state();
    search_move_target();
    EXPECT_GT(draws_since(start), 0);
    EXPECT_LE(ai_fail_count, cap);
    EXPECT_EQ(target_x, 10);
    EXPECT_EQ(target_y, 3);
}

struct FindCase {
    const char* name;
    Cell player;
    Cell target;
};

TEST_F(MoveSearchTest, TheTargetStepsTowardsTheFind) {
    // One player unit in good order: every find is that unit, so the target is known.
    const FindCase cases[] = {
        {"in the unit's own stack", {9, 5}, {9, 5}}, {"below and left", {8, 6}, {8, 5}},
        {"below and right", {10, 6}, {9, 6}},        {"above and right", {10, 4}, {9, 4}},
        {"above and left, far", {4, 1}, {9, 4}},     {"same row, right", {12, 5}, {10, 5}},
        {"same row, left", {8, 5}, {8, 5}},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_computer();
        put_stack(9, 5, {105});
        unit_board[c.player.column][c.player.row][2] = 27;  // moved: still in good order
        sel_x = 9;
        sel_y = 5;
        target_x = 1;  // anywhere else, so that the write shows
        target_y = 1;
        search_move_target();
        EXPECT_EQ(target_x, c.target.column);
        EXPECT_EQ(target_y, c.target.row);
        EXPECT_EQ(sel_x, 9);
        EXPECT_EQ(sel_y, 5);
    }
}

TEST_F(MoveSearchTest, SearchLeavesTheBoardAlone) {
    put_stack(9, 5, {105, 7, 150});
    put_stack(8, 5, {3, 55});
    Board before;
    // Board is an array type, so sizeof covers the whole of it, cells outside the hexes included.
    std::memcpy(before, unit_board, sizeof before);
    sel_x = target_x = 9;
    sel_y = target_y = 5;
    search_move_target();
    roll_layer_picks();
    EXPECT_EQ(std::memcmp(before, unit_board, sizeof before), 0);
}

}  // namespace
