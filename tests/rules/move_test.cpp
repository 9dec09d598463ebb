/*
 * Tests move_picked_units and hex_adjacent by setting up the shared game state, making the call
 * and reading the board back. Each test resets the state, chooses the selected and target hex and,
 * where units take part, puts stacks down and marks layers in own_layer_pick. A unit that moves
 * gains 20 on its code, and a closing pass over the board then lets units drop into gaps. The
 * pixel origins are separate state that hex_adjacent reads, so a test must store them after
 * setting the hexes or rely on the equal ones left by the reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/random.h"
#include "rules/adjacent.h"
#include "rules/move.h"
#include "rules_fixture.h"

namespace {

// Sets flags and clears none, so picks add up over several calls until the state is reset. Layers
// count from 1: pick_layers({1, 3}) marks own_layer_pick[1] and own_layer_pick[3].
void pick_layers(const std::vector<int>& layers) {
    for (int layer : layers) {
        own_layer_pick[layer] = 1;
    }
}

// From (5, 5) straight up to (5, 4), origins drawn from that pair.
void select_neighbours() {
    // The four coordinates have to be set before the last call, because store_drawn_origins
    // computes the pixels from their current values.
    sel_x = 5;
    sel_y = 5;
    target_x = 5;
    target_y = 4;
    store_drawn_origins();
}

struct LandingCase {
    std::string name;
    Stack source;
    // Layer numbers from 1, none listed twice, because the test compares each pick flag with the
    // count of its layer in this list.
    std::vector<int> picks;
    Stack target;
    Stack source_after;  // after the closing pass
    Stack target_after;
};

// The closing pass goes up the layers once. Picking layers 1 and 3 of {3, 24, 5, 6} leaves {0, 24,
// 0, 6}; the 24 then drops to layer 1 and the 6 to layer 3, which gives {24, 0, 6} with a gap
// still at layer 2.
TEST(MovePickedUnits, StacksPickedFreshUnitsOntoTheTarget) {
    // Units land above the highest unit while layer 8 is free. On {101, 0, 103} the 3 and 4 land
    // in layers 4 and 5, and the closing pass turns {101, 0, 103, 23, 24} into {101, 103, 23, 24}.
    // If layer 8 is taken, a lower free layer is used: the 3 fills layer 2 as 23, and the 4 finds
    // no room and stays behind.
    const std::vector<LandingCase> cases = {
        {"onto a packed stack",
         {3, 4, 5, 0, 0, 0, 0, 0},
         {1, 2, 3},
         {101, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {101, 23, 24, 25, 0, 0, 0, 0}},
        {"target fills up: the lowest picked layer goes first",
         {3, 4, 5, 0, 0, 0, 0, 0},
         {1, 2, 3},
         {101, 102, 103, 104, 105, 106, 107, 0},
         {4, 5, 0, 0, 0, 0, 0, 0},
         {101, 102, 103, 104, 105, 106, 107, 23}},
        {"full target takes nothing",
         {3, 4, 0, 0, 0, 0, 0, 0},
         {1, 2},
         {101, 102, 103, 104, 105, 106, 107, 108},
         {3, 4, 0, 0, 0, 0, 0, 0},
         {101, 102, 103, 104, 105, 106, 107, 108}},
        {"gap: lands on the highest unit",
         {3, 4, 0, 0, 0, 0, 0, 0},
         {1, 2},
         {101, 0, 103, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {101, 103, 23, 24, 0, 0, 0, 0}},
        {"gap: lands in the only free layer above a unit",
         {3, 4, 0, 0, 0, 0, 0, 0},
         {1, 2},
         {101, 0, 103, 104, 105, 106, 107, 108},
         {4, 0, 0, 0, 0, 0, 0, 0},
         {101, 23, 103, 104, 105, 106, 107, 108}},
        {"gap: lands in layer 1 under a lone top unit",
         {3, 0, 0, 0, 0, 0, 0, 0},
         {1},
         {0, 0, 0, 0, 0, 0, 0, 101},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {23, 0, 0, 0, 0, 0, 101, 0}},
        {"only fresh codes move",
         {23, 55, 103, 19, 20, 0, 0, 0},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {23, 55, 103, 20, 0, 0, 0, 0},
         {39, 0, 0, 0, 0, 0, 0, 0}},
        {"one pass closes one gap of each run",
         {3, 24, 5, 6, 0, 0, 0, 0},
         {1, 3},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {24, 0, 6, 0, 0, 0, 0, 0},
         {23, 25, 0, 0, 0, 0, 0, 0}},
        {"unpicked fresh units stay",
         {3, 4, 0, 0, 0, 0, 0, 0},
         {},
         {101, 0, 0, 0, 0, 0, 0, 0},
         {3, 4, 0, 0, 0, 0, 0, 0},
         {101, 0, 0, 0, 0, 0, 0, 0}},
        {"picks on empty layers only",
         {3, 0, 0, 0, 0, 0, 0, 0},
         {2, 3, 8},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {3, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_game_state();
        select_neighbours();
        put_stack(5, 5, c.source);
        put_stack(5, 4, c.target);
        pick_layers(c.picks);
        // A move draws no random number, so the generator has to be in the same state afterwards.
        const int32_t rng = random_state();
        move_picked_units();
        EXPECT_EQ(stack_at(5, 5), c.source_after);
        EXPECT_EQ(stack_at(5, 4), c.target_after);
        EXPECT_EQ(random_state(), rng);
        // The picks outlive the call, even for layers whose unit has left. The count is 1 for a
        // picked layer and 0 for the others, the same values as the flags.
        for (int layer = 1; layer <= stack_layers; ++layer) {
            EXPECT_EQ(own_layer_pick[layer], std::count(c.picks.begin(), c.picks.end(), layer));
        }
        EXPECT_EQ(sel_x, 5);
        EXPECT_EQ(sel_y, 5);
        EXPECT_EQ(target_x, 5);
        EXPECT_EQ(target_y, 4);
    }
}

// The target is full, so the picked 3 stays, yet the closing pass still reaches hexes that have no
// part in the move. It lowers a unit by one layer only: the 7 goes from layer 3 to layer 2, not to
// layer 1.
TEST(MovePickedUnits, PacksEveryHexOnceEvenWhenNothingMoves) {
    reset_game_state();
    select_neighbours();
    put_stack(5, 4, {101, 102, 103, 104, 105, 106, 107, 108});
    put_stack(5, 5, {3, 0, 0, 0, 0, 0, 0, 0});
    put_stack(12, 7, {0, 0, 7, 0, 0, 0, 0, 0});
    put_stack(1, 1, {0, 104, 0, 0, 0, 0, 0, 0});
    pick_layers({1});
    move_picked_units();
    EXPECT_EQ(stack_at(5, 5), (Stack{3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stack_at(12, 7), (Stack{0, 7, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stack_at(1, 1), (Stack{104, 0, 0, 0, 0, 0, 0, 0}));
}

// Nothing is lifted although every layer is picked: the codes stay 3 and 4 instead of becoming 23
// and 24. Each unit drops one layer, so a gap remains between them.
TEST(MovePickedUnits, TargetOnTheSelectedHexOnlyPacks) {
    reset_game_state();
    sel_x = target_x = 8;
    sel_y = target_y = 6;
    store_drawn_origins();
    put_stack(8, 6, {0, 3, 0, 4, 0, 0, 0, 0});
    pick_layers({1, 2, 3, 4, 5, 6, 7, 8});
    move_picked_units();
    EXPECT_EQ(stack_at(8, 6), (Stack{3, 0, 4, 0, 0, 0, 0, 0}));
}

// Whether a unit moves from the selected hex to each hex of the 5 x 5 block around it, with
// origins drawn from the pair; a refused pair also skips the closing pass.
TEST(MovePickedUnits, TakesExactlyTheSixDrawnNeighbours) {
    struct Block {
        int column;
        std::vector<std::pair<int, int>> neighbours;
    };
    // The side neighbours depend on whether the column is odd or even. From column 5 they lie in
    // the row above and the same row, from column 6 in the same row and the row below, so one
    // column of each kind covers both shapes.
    const std::vector<Block> blocks = {
        {5, {{0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}}},
        {6, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
    };
    for (const Block& block : blocks) {
        for (int dc = -2; dc <= 2; ++dc) {
            for (int dr = -2; dr <= 2; ++dr) {
                if (dc == 0 && dr == 0) {
                    continue;
                }
                SCOPED_TRACE("from column " + std::to_string(block.column) + ": " +
                             std::to_string(dc) + ", " + std::to_string(dr));
                const bool neighbour = std::find(block.neighbours.begin(), block.neighbours.end(),
                                                 std::make_pair(dc, dr)) != block.neighbours.end();
                reset_game_state();
                sel_x = block.column;
                sel_y = 5;
                target_x = block.column + dc;
                target_y = 5 + dr;
                store_drawn_origins();
                put_stack(sel_x, sel_y, {7, 0, 0, 0, 0, 0, 0, 0});
                // This hex lies outside both blocks, so its unit reaches layer 1 only through the
                // closing pass. That tells a refused pair from a move that merely found no room.
                put_stack(14, 9, {0, 8, 0, 0, 0, 0, 0, 0});
                pick_layers({1});
                EXPECT_EQ(hex_adjacent(), neighbour);
                move_picked_units();
                EXPECT_EQ(unit_board[target_x][target_y][1], neighbour ? 27 : 0);
                EXPECT_EQ(unit_board[sel_x][sel_y][1], neighbour ? 0 : 7);
                EXPECT_EQ(unit_board[14][9][1], neighbour ? 8 : 0);
            }
        }
    }
}

// The pixel tests judge the origins last stored, whatever the hexes are now.
TEST(HexAdjacent, JudgesTheStoredOriginsWithinEightyPixels) {
    struct Case {
        int dpx, dpy;
        bool adjacent;
    };
    // Each axis is judged on its own, and 80 still counts: (80, -80) passes although the straight
    // distance is about 113 pixels, while (58, 96) fails on its second value alone.
    const std::vector<Case> cases = {
        {0, 0, true},   {80, 0, true},   {-80, 0, true},  {0, 80, true},
        {0, -80, true}, {80, -80, true}, {81, 0, false},  {-81, 0, false},
        {0, 81, false}, {0, -81, false}, {58, 96, false}, {500, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpx) + ", " + std::to_string(c.dpy));
        reset_game_state();
        sel_x = 5;
        sel_y = 5;
        target_x = 6;
        target_y = 6;  // a corner of the block, no neighbour on the drawn board
        // Written directly, because store_drawn_origins would replace these values with the
        // origins of (5, 5) and (6, 6).
        sel_px = 300;
        sel_py = 200;
        target_px = 300 + c.dpx;
        target_py = 200 + c.dpy;
        put_stack(5, 5, {7, 0, 0, 0, 0, 0, 0, 0});
        pick_layers({1});
        EXPECT_EQ(hex_adjacent(), c.adjacent);
        move_picked_units();
        EXPECT_EQ(unit_board[6][6][1], c.adjacent ? 27 : 0);
    }
}

TEST(HexAdjacent, NeedsBothHexesWithinOneColumnAndRow) {
    reset_game_state();
    // Equal origins satisfy the pixel test, so only the distance in columns and rows can make the
    // answer false. Each target below is two steps away in at least one of them.
    sel_px = sel_py = target_px = target_py = 0;
    const std::vector<std::pair<int, int>> far = {{7, 5}, {3, 5}, {5, 7}, {5, 3}, {7, 7}};
    for (const auto& [column, row] : far) {
        sel_x = 5;
        sel_y = 5;
        target_x = column;
        target_y = row;
        EXPECT_FALSE(hex_adjacent()) << column << ", " << row;
    }
}

TEST(MovePickedUnits, RefusesHexesBeyondTheBoard) {
    struct Case {
        int sx, sy, tx, ty;
    };
    // Each pair would pass the neighbour test; the stored origins are all equal.
    const std::vector<Case> cases = {
        {18, 5, 17, 5},
        {17, 11, 17, 10},
        {17, 5, 18, 5},
        {17, 10, 17, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sx) + ", " + std::to_string(c.sy) + " to " +
                     std::to_string(c.tx) + ", " + std::to_string(c.ty));
        reset_game_state();
        sel_x = c.sx;
        sel_y = c.sy;
        target_x = c.tx;
        target_y = c.ty;
        // Without this check, a refusal by the neighbour test could pass for a refusal by the
        // board limit.
        ASSERT_TRUE(hex_adjacent());
        put_stack(17, 5, {3, 0, 0, 0, 0, 0, 0, 0});
        put_stack(17, 10, {3, 0, 0, 0, 0, 0, 0, 0});
        // The gap under the 9 would close if the closing pass ran, so an equal snapshot shows both
        // that no unit moved and that the pass was skipped.
        put_stack(2, 2, {0, 9, 0, 0, 0, 0, 0, 0});
        pick_layers({1});
        const BoardSnapshot before = snapshot();
        move_picked_units();
        EXPECT_TRUE(snapshot() == before);
    }
}

// The board arrays hold column 0 and row 0, and the rule has no lower bound: units can be
// sent there, out of reach of every sweep.
TEST(MovePickedUnits, SendsUnitsIntoColumnOrRowZero) {
    const std::vector<std::pair<int, int>> cells = {{0, 5}, {3, 0}};
    for (const auto& [column, row] : cells) {
        reset_game_state();
        // Selects the hex one step inside the board: (1, 5) for the target (0, 5) and (3, 1) for
        // (3, 0). The origins stay equal after the reset, so the pair counts as adjacent.
        sel_x = column == 0 ? 1 : column;
        sel_y = row == 0 ? 1 : row;
        target_x = column;
        target_y = row;
        put_stack(sel_x, sel_y, {4, 0, 0, 0, 0, 0, 0, 0});
        pick_layers({1});
        move_picked_units();
        EXPECT_EQ(unit_board[column][row][1], 24);
        EXPECT_EQ(unit_board[sel_x][sel_y][1], 0);
    }
}

}  // namespace
