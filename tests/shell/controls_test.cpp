#include <gtest/gtest.h>

#include "shell/controls.h"
#include "shell_fixture.h"

namespace {

using ControlsTest = ShellTest;

TEST_F(ControlsTest, NextWalksThePhases) {
    struct Case {
        int32_t from, to;
        bool clears;
    };
    const Case cases[] = {
        {phase_status, phase_movement, true}, {phase_movement, phase_rally, true},
        {phase_rally, phase_fire, true},      {phase_fire, phase_fight, true},
        {phase_fight, phase_fight, false},    {phase_won, phase_fight, false},
        {phase_lost, phase_fight, false},
    };
    for (const Case& c : cases) {
        phase = c.from;
        interacted = 0;
        acted_flag(3, 3) = 1;
        acted_flag(17, 10) = 1;
        next_button();
        EXPECT_EQ(phase, c.to) << "from " << c.from;
        EXPECT_EQ(acted_flag(3, 3), c.clears ? 0 : 1) << "from " << c.from;
        EXPECT_EQ(acted_flag(17, 10), c.clears ? 0 : 1) << "from " << c.from;
        EXPECT_EQ(interacted, 1);
    }
}

TEST_F(ControlsTest, ShootSweepFiresOncePerOccupiedLayer) {
    // Units of one side only: nothing to shoot at, so no draw either.
    put_stack(3, 2, {5, 6});
    put_stack(3, 5, {7, 8});
    const int32_t before = random_state();
    player_fire_sweep();
    EXPECT_EQ(headless_flip_count(), 4);
    EXPECT_EQ(sel_x, 3);
    EXPECT_EQ(sel_y, 5);
    EXPECT_EQ(fired_this_turn, 1);
    EXPECT_EQ(shoot_button_lit, 1);
    EXPECT_EQ(interacted, 1);
    EXPECT_EQ(random_state(), before);
}

TEST_F(ControlsTest, ShootOnAnEmptyBoardKeepsTheSelection) {
    player_fire_sweep();
    EXPECT_EQ(headless_flip_count(), 0);
    EXPECT_EQ(sel_x, 4);
    EXPECT_EQ(sel_y, 3);
    EXPECT_EQ(fired_this_turn, 1);
}

TEST_F(ControlsTest, ShootFiresFirstOnTheSelectedHex) {
    // One shooter and one target in the selected hex, and every shot missing: the hex fires
    // three times, once for the selection and once per occupied layer, one draw each.
    put_stack(4, 3, {5, 105});
    const int32_t start = state_with_pattern("mmm");
    player_fire_sweep();
    EXPECT_EQ(random_state(), state_after(start, 3));
    EXPECT_EQ(unit_board[4][3][1], 5);
    EXPECT_EQ(unit_board[4][3][2], 105);
    EXPECT_EQ(headless_flip_count(), 2);
}

TEST_F(ControlsTest, RallySweepVisitsEveryHex) {
    player_rally_sweep();
    EXPECT_EQ(headless_flip_count(), 170);
    EXPECT_EQ(sel_x, 17);
    EXPECT_EQ(sel_y, 10);
    EXPECT_EQ(rally_button_lit, 1);
    EXPECT_EQ(interacted, 1);
    // A fight afterwards acts on the sweep's last hex, and flags it though nobody struck.
    fight_button();
    EXPECT_EQ(acted_flag(17, 10), 1);
    EXPECT_EQ(fight_button_lit, 1);
}

TEST_F(ControlsTest, FightRollOfTenOrMoreLetsTheEnemyStrikeFirst) {
    struct Case {
        int roll;
        int32_t layer1, layer2;  // after a first strike that hits
    };
    const Case cases[] = {{10, 55, 105}, {20, 55, 105}, {9, 5, 155}, {1, 5, 155}};
    for (const Case& c : cases) {
        reset_game();
        put_stack(4, 3, {5, 105});
        find_state([&] { return random_int(1, 20) == c.roll && random_int(1, 100) > 49; });
        fight_button();
        EXPECT_EQ(unit_board[4][3][1], c.layer1) << "roll " << c.roll;
        EXPECT_EQ(unit_board[4][3][2], c.layer2) << "roll " << c.roll;
        EXPECT_EQ(acted_flag(4, 3), 1);
        EXPECT_EQ(fight_button_lit, 1);
        EXPECT_EQ(interacted, 1);
    }
}

TEST_F(ControlsTest, MoveWithoutPicksStillDrawsAndLights) {
    put_stack(4, 3, {5});
    move_button();
    EXPECT_EQ(random_state(), state_after(random_start_state, 1));
    EXPECT_EQ(move_button_lit, 1);
    EXPECT_EQ(interacted, 1);
    EXPECT_EQ(unit_board[4][3][1], 5);
    move_button();
    EXPECT_EQ(move_button_lit, 0);
}

TEST_F(ControlsTest, MoveTakesThePickedUnitsToTheTarget) {
    put_stack(5, 5, {5, 6, 7});
    sel_x = 5, sel_y = 5, target_x = 6, target_y = 5;
    // As the last frame drew the two hexes.
    sel_px = 232, sel_py = 256, target_px = 290, target_py = 288;
    own_layer_pick[1] = own_layer_pick[3] = 1;
    move_button();
    EXPECT_EQ(unit_board[5][5][1], 6);
    EXPECT_EQ(unit_board[6][5][1], 25);
    EXPECT_EQ(unit_board[6][5][2], 27);
    EXPECT_EQ(own_layer_pick[1], 1);
}

TEST_F(ControlsTest, EndRunsTheEndOfTurnAlsoWhenTheComputerStopsAtOnce) {
    // No player unit in good order: the computer's turn only sets the phase.
    put_stack(5, 5, {0, 103, 120});
    phase = phase_fight;
    end_button();
    EXPECT_EQ(phase, phase_lost);
    EXPECT_EQ(turn_count, 1);
    EXPECT_EQ(interacted, 1);
    EXPECT_EQ(unit_board[5][5][1], 103);
    EXPECT_EQ(unit_board[5][5][2], 0);
    EXPECT_EQ(unit_board[5][5][3], 0);
    EXPECT_EQ(headless_flip_count(), 0);
}

}  // namespace
