#include <gtest/gtest.h>

#include <string>

#include "shell_fixture.h"

namespace {

using MainLoopTest = ShellTest;

bool untouched_by_the_player() {
    for (int layer = 1; layer <= stack_layers; ++layer) {
        if (own_layer_pick[layer] != 0 || target_layer_pick[layer] != 0) {
            return false;
        }
    }
    return interacted == 0 && phase == phase_status && sel_x == 4 && sel_y == 3 && target_x == 15 &&
           target_y == 2;
}

TEST_F(MainLoopTest, ReadsTheScenarioOnceAndDrawsTwicePerFrame) {
    folder.write("files/scenario.txt", "05051005\n");
    start_up();
    play("3 move 0 0\n");
    EXPECT_EQ(headless_frame_count(), 3);
    EXPECT_EQ(headless_flip_count(), 3);
    EXPECT_EQ(random_state(), state_after(random_start_state, 1 + 2 * 3));
    EXPECT_EQ(unit_board[5][5][1], 5);
    EXPECT_EQ(scenario_pending, 0);

    // A later loop does not read the file again.
    folder.write("files/scenario.txt", "05051007\n");
    play("1 move 0 0\n");
    EXPECT_EQ(unit_board[5][5][1], 5);
}

TEST_F(MainLoopTest, PressesOnOrOutsideTheBoundsAreNoClick) {
    const char* presses[] = {
        // the board's edges
        "left 0 300", "left 1024 300", "left 500 0", "left 500 674", "right 0 300", "right 500 674",
        // between the board and the boxes, and between boxes and strips
        "left 30 675", "left 30 677", "left 2 700", "left 56 700", "left 30 727", "left 500 700",
        "left 592 700", "left 646 700", "right 30 700",
        // the Next button's edges, and between buttons
        "left 219 750", "left 269 750", "left 244 736", "left 244 766", "left 217 750",
        // right button on Next
        "right 244 750"};
    for (const char* press : presses) {
        reset_game();
        play(std::string("1 ") + press + "\n");
        EXPECT_TRUE(untouched_by_the_player()) << press;
        EXPECT_EQ(headless_flip_count(), 1) << press;
    }
}

TEST_F(MainLoopTest, PressesJustInsideTheBoundsAct) {
    struct Case {
        const char* press;
        int32_t* flag;  // what the press must switch on
    };
    const Case cases[] = {
        {"left 1 1", &interacted},
        {"left 1023 673", &interacted},
        {"right 1 1", &interacted},
        {"left 3 678", &own_layer_pick[1]},
        {"left 55 726", &own_layer_pick[1]},
        {"left 57 700", &own_layer_pick[2]},
        {"left 381 700", &own_layer_pick[8]},
        {"left 433 700", &own_layer_pick[8]},
        {"left 593 678", &target_layer_pick[1]},
        {"left 645 726", &target_layer_pick[1]},
        {"left 971 700", &target_layer_pick[8]},
        {"left 1023 700", &target_layer_pick[8]},
    };
    for (const Case& c : cases) {
        reset_game();
        play(std::string("1 ") + c.press + "\n");
        EXPECT_EQ(*c.flag, 1) << c.press;
        EXPECT_EQ(interacted, 1) << c.press;
    }
    for (const char* press : {"left 220 737", "left 268 765"}) {
        reset_game();
        play(std::string("1 ") + press + "\n");
        EXPECT_EQ(phase, phase_movement) << press;
    }
}

TEST_F(MainLoopTest, BoxPressedAndReleasedOnNextTogglesTheBoxOnly) {
    play("1 left 29 700 244 750\n");
    EXPECT_EQ(own_layer_pick[1], 1);
    EXPECT_EQ(phase, phase_status);
    // No frame is drawn while the button is held.
    EXPECT_EQ(headless_flip_count(), 1);
}

TEST_F(MainLoopTest, NextPressedAndReleasedOnABoxStepsThePhaseOnly) {
    play("1 left 244 750 29 700\n");
    EXPECT_EQ(own_layer_pick[1], 0);
    EXPECT_EQ(phase, phase_movement);
}

TEST_F(MainLoopTest, BoardPicksReadThePointerAfterTheRelease) {
    // Both buttons held on the board: the left release picks the selected hex, then the right
    // release, in the same frame, the target hex.
    play("1 both 600 300 386 420 560 300\n");
    EXPECT_EQ(sel_x, 7);
    EXPECT_EQ(sel_y, 7);
    EXPECT_EQ(target_x, 10);
    EXPECT_EQ(target_y, 5);
    EXPECT_EQ(headless_frame_count(), 1);

    // A release on the panel changes the column only.
    play("1 left 600 300 270 700\n");
    EXPECT_EQ(sel_x, 5);
    EXPECT_EQ(sel_y, 7);

    // The left handler comes first: its release leaves the pointer on the panel, so the
    // right button, still held, is no click on the board when its handler tests it.
    reset_game();
    play("1 both 600 300 386 700 560 300\n");
    EXPECT_EQ(sel_x, 7);
    EXPECT_EQ(sel_y, 3);
    EXPECT_EQ(target_x, 15);
    EXPECT_EQ(target_y, 2);
}

TEST_F(MainLoopTest, HandlersRollAfterBothDiscardedDraws) {
    // A routed unit beside a leader, and Rally pressed: the rally's roll is the third draw of
    // the frame, after the two discarded ones. The dice are chosen so that the second draw and
    // the third give opposite outcomes.
    struct Case {
        bool third_rallies;
        Stack after;
    };
    for (const Case c : {Case{true, {1, 1}}, Case{false, {1, 51}}}) {
        SCOPED_TRACE(c.third_rallies);
        reset_game();
        phase = phase_rally;
        put_stack(5, 5, {1, 51});
        ASSERT_NE(find_state([&] {
                      random_int(1, 100);
                      const bool second_rallies = random_int(1, 100) > 49;
                      const bool third_rallies = random_int(1, 100) > 49;
                      return third_rallies == c.third_rallies && second_rallies != c.third_rallies;
                  }),
                  -1);
        play("1 left 82 750\n");
        EXPECT_EQ(stack_at(5, 5), c.after);
    }
}

TEST_F(MainLoopTest, ButtonInTheWrongPhaseIsIgnored) {
    // Move in phase 0, and Fight and End in phase 3: no draw, no change, no interaction.
    play("1 left 28 750\n");
    EXPECT_EQ(move_button_lit, 0);
    EXPECT_EQ(interacted, 0);
    EXPECT_EQ(random_state(), state_after(random_start_state, 2));

    phase = phase_fire;
    unit_board[4][3][1] = 5;
    play("1 left 190 750\n2 left 298 750\n3 left 82 750\n");
    EXPECT_EQ(interacted, 0);
    EXPECT_EQ(fight_button_lit + rally_button_lit, 0);
    EXPECT_EQ(turn_count, 0);
    EXPECT_EQ(acted_flag(4, 3), 0);
    EXPECT_EQ(headless_flip_count(), 3);
}

TEST_F(MainLoopTest, SecondShootInATurnIsNoClick) {
    phase = phase_fire;
    unit_board[3][2][1] = 5;
    play("1 left 136 750\n");
    EXPECT_EQ(fired_this_turn, 1);
    EXPECT_EQ(shoot_button_lit, 1);
    EXPECT_EQ(interacted, 1);
    EXPECT_EQ(headless_flip_count(), 1 + 1);

    interacted = 0;
    play("1 left 136 750\n");
    EXPECT_EQ(shoot_button_lit, 1);
    EXPECT_EQ(interacted, 0);
    EXPECT_EQ(headless_flip_count(), 1);
}

TEST_F(MainLoopTest, FourNextPressesReachTheFightPhase) {
    play("1 left 244 750\n2 left 244 750\n3 left 244 750\n4 left 244 750\n5 left 244 750\n");
    EXPECT_EQ(phase, phase_fight);
    EXPECT_EQ(headless_frame_count(), 5);
}

}  // namespace
