/*
 * Runs computer_turn on small hand-built boards and checks the globals it leaves behind. The first
 * test covers turns that stop at once, the second a full turn whose outcome no dice can change,
 * and the third an outcome that does hang on the dice, so it tries successive generator states
 * until one gives it. The fixture prepares a clean game before each test, and the loops call SetUp
 * again for every further run.
 */
#include <cstring>

#include "computer/computer_turn.h"
#include "computer_fixture.h"
#include "support/dice.h"

namespace {

struct StartCase {
    const char* name;
    Stack stack;
    int32_t phase_after;
};

using ComputerTurnTest = BoardTest;

TEST_F(ComputerTurnTest, TurnStopsAtOnceWhenASideHasNoUnitInGoodOrder) {
    // Codes 55 and 155 are routed, 5 and 105 fresh, so in each case just one side still has a unit
    // in good order.
    const StartCase cases[] = {
        {"no player unit in good order", {55, 105}, phase_lost},
        {"no computer unit in good order", {5, 155}, phase_won},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, not per case; without this call the second case
        // would inherit the first one's state.
        SetUp();
        put_stack(7, 7, c.stack);
        // Values unlike the start values, so that any clearing done by the turn would show.
        phase = phase_fight;
        fired_this_turn = 1;
        acted_flag(7, 7) = 1;
        own_layer_pick[5] = 1;
        sel_x = 7;
        sel_y = 7;
        ai_pick_x = 6;
        ai_pick_y = 4;
        ai_fail_count = 77;
        Board before;
        std::memcpy(before, unit_board, sizeof before);
        // An equal state afterwards proves that the turn drew no dice.
        const int32_t start = random_state();

        computer_turn();

        EXPECT_EQ(phase, c.phase_after);
        EXPECT_EQ(headless_flip_count(), 0);
        EXPECT_EQ(random_state(), start);
        EXPECT_EQ(std::memcmp(before, unit_board, sizeof before), 0);
        EXPECT_EQ(fired_this_turn, 1);
        EXPECT_EQ(acted_flag(7, 7), 1);
        EXPECT_EQ(own_layer_pick[5], 1);
        EXPECT_EQ(sel_x, 7);
        EXPECT_EQ(target_x, 15);
        EXPECT_EQ(ai_pick_x, 6);
        // Unlike ai_pick_x, which keeps its 6, these two are zeroed even when the turn stops at
        // once.
        EXPECT_EQ(ai_pick_y, 0);
        EXPECT_EQ(ai_fail_count, 0);
    }
}

TEST_F(ComputerTurnTest, AFullTurnLeavesItsTracesCleared) {
    // No fresh unit faces an enemy in good order and no computer unit can move, so the
    // outcome is fixed whatever the dice; only the computer's rally changes codes.
    put_stack(3, 4, {7, 8});
    put_stack(3, 5, {121});
    put_stack(12, 9, {1, 151});
    put_stack(16, 2, {125, 53});
    phase = phase_fight;
    fired_this_turn = 1;
    acted_flag(12, 9) = 1;
    own_layer_pick[4] = 1;
    target_layer_pick[2] = 1;
    turn_count = 3;

    computer_turn();

    EXPECT_EQ(phase, phase_status);
    EXPECT_EQ(fired_this_turn, 0);
    EXPECT_EQ(acted_flag(12, 9), 0);
    for (int layer = 1; layer <= stack_layers; ++layer) {
        EXPECT_EQ(own_layer_pick[layer], 0) << "layer " << layer;
    }
    // The turn clears the player's own layer picks but leaves the target picks as they were.
    EXPECT_EQ(target_layer_pick[2], 1);
    EXPECT_EQ(turn_count, 3);
    EXPECT_EQ(sel_x, 16);
    EXPECT_EQ(sel_y, 2);
    EXPECT_EQ(target_x, 16);
    EXPECT_EQ(target_y, 2);
    EXPECT_EQ(stack_at(3, 4), (Stack{7, 8}));
    // The moved computer units end fresh, 121 - 20 = 101 and 125 - 20 = 105, while the routed 151
    // stays routed.
    EXPECT_EQ(stack_at(3, 5), (Stack{101}));
    EXPECT_EQ(stack_at(12, 9), (Stack{1, 151}));
    EXPECT_EQ(stack_at(16, 2), (Stack{105, 53}));
    // Seven occupied layers in Movement, Fire and Fight, and 170 rally steps.
    EXPECT_EQ(headless_flip_count(), 3 * 7 + 170);
}

TEST_F(ComputerTurnTest, ATurnThatRoutsTheLastPlayerUnitEndsLost) {
    int32_t state = random_start_state;
    bool lost = false;
    for (int attempt = 0; attempt < 50 && !lost; ++attempt) {
        SetUp();
        put_stack(4, 4, {5, 105});
        phase = phase_fight;
        fired_this_turn = 1;
        // Must follow SetUp, which puts the generator back to its start state; in the other order
        // all the attempts would replay the same dice.
        set_random_state(state);
        computer_turn();
        lost = phase == phase_lost;
        state = state_after(state, 1);
    }
    ASSERT_TRUE(lost);
    // The routed unit stays on the board in its layer, with its code raised by the routed band: 5
    // + 50 = 55.
    EXPECT_EQ(unit_board[4][4][1], 55);
    EXPECT_EQ(fired_this_turn, 0);
    EXPECT_EQ(acted_flag(4, 4), 0);
}

}  // namespace
