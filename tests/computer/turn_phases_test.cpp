#include "computer/turn_phases.h"
#include "computer_fixture.h"
#include "support/dice.h"

namespace {

class TurnPhasesTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        acted_flag(2, 2) = 1;
        acted_flag(17, 10) = 1;
    }

    static bool no_acted_flags() {
        for (int column = 1; column <= board_columns; ++column) {
            for (int row = 1; row <= board_rows; ++row) {
                if (acted_flag(column, row) != 0) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(TurnPhasesTest, MovementRollsPicksOnEveryOccupiedLayer) {
    // Player units only: no search and no move, two draws and one frame per layer.
    put_stack(3, 4, {7, 8, 55});
    put_stack(12, 9, {1});
    const int32_t start = random_state();
    play_movement_phase();
    EXPECT_EQ(phase, phase_movement);
    EXPECT_TRUE(no_acted_flags());
    EXPECT_EQ(headless_flip_count(), 4);
    EXPECT_EQ(draws_since(start), 8);
    EXPECT_EQ(stack_at(3, 4), (Stack{7, 8, 55}));
    EXPECT_EQ(stack_at(12, 9), (Stack{1}));
    EXPECT_EQ(sel_x, 12);
    EXPECT_EQ(sel_y, 9);
    EXPECT_EQ(target_x, 12);
    EXPECT_EQ(target_y, 9);
}

TEST_F(TurnPhasesTest, ComputerUnitMovesTowardsThePlayer) {
    put_stack(5, 4, {7});
    put_stack(5, 5, {105});
    play_movement_phase();
    EXPECT_EQ(stack_at(5, 4), (Stack{7, 125}));
    EXPECT_EQ(stack_at(5, 5), (Stack{}));
    EXPECT_EQ(headless_flip_count(), 2);
    EXPECT_EQ(target_x, 5);
    EXPECT_EQ(target_y, 4);
}

TEST_F(TurnPhasesTest, AMovedComputerUnitStillSearches) {
    // In good order but moved: the search draws its picks and aims the target at the find,
    // and the move then takes nothing, the unit being no longer fresh.
    put_stack(9, 5, {121});
    put_stack(7, 5, {3});  // swept first, so the target is last set by the search
    const int32_t start = random_state();
    play_movement_phase();
    EXPECT_EQ(stack_at(9, 5), (Stack{121}));
    EXPECT_EQ(stack_at(7, 5), (Stack{3}));
    EXPECT_EQ(target_x, 8);
    EXPECT_EQ(target_y, 5);
    // Two draws for each layer's picks; the rest are the search's.
    EXPECT_GT(draws_since(start), 4);
}

struct LastFrameCase {
    const char* name;
    int32_t target_py;
    Stack below;
    long flips;
};

TEST_F(TurnPhasesTest, FirstMoveIsJudgedOnThePlayersLastFrame) {
    const LastFrameCase cases[] = {
        {"origins close together", 64, {7, 125}, 3},
        {"origins over 80 pixels apart", 200, {7}, 2},
    };
    for (const LastFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        put_stack(5, 5, {105});
        put_stack(5, 6, {7});
        sel_px = sel_py = target_px = 0;
        target_py = c.target_py;
        play_movement_phase();
        EXPECT_EQ(stack_at(5, 6), c.below);
        EXPECT_EQ(headless_flip_count(), c.flips);
    }
}

TEST_F(TurnPhasesTest, AMovedUnitIsReachedAgainButMovesOnce) {
    put_stack(5, 5, {105});
    put_stack(5, 7, {7});
    play_movement_phase();
    EXPECT_EQ(stack_at(5, 5), (Stack{}));
    EXPECT_EQ(stack_at(5, 6), (Stack{125}));
    EXPECT_EQ(stack_at(5, 7), (Stack{7}));
    EXPECT_EQ(headless_flip_count(), 3);
}

TEST_F(TurnPhasesTest, AMovedUnitsVisitCarriesOffTheFreshUnitBesideIt) {
    put_stack(5, 5, {105});
    put_stack(5, 6, {106});
    put_stack(5, 7, {7});
    play_movement_phase();
    EXPECT_EQ(stack_at(5, 5), (Stack{}));
    EXPECT_EQ(stack_at(5, 6), (Stack{125}));
    EXPECT_EQ(stack_at(5, 7), (Stack{7, 126}));
    // (5,5), (5,6) layer 1, then both layers of (5,7): the packed (5,6) has no layer 2 left.
    EXPECT_EQ(headless_flip_count(), 4);
}

TEST_F(TurnPhasesTest, RallyVisitsEveryHexForTheComputer) {
    own_layer_pick[3] = 1;
    // Seen from the computer, the player's moved codes clear only up to 35.
    put_stack(2, 2, {121, 149, 25, 45});
    put_stack(9, 9, {51});
    const int32_t start = random_state();
    play_rally_phase();
    EXPECT_EQ(phase, phase_rally);
    EXPECT_EQ(headless_flip_count(), 170);
    EXPECT_EQ(sel_x, 17);
    EXPECT_EQ(sel_y, 10);
    EXPECT_EQ(stack_at(2, 2), (Stack{101, 109, 5, 45}));
    EXPECT_EQ(stack_at(9, 9), (Stack{51}));
    EXPECT_EQ(draws_since(start), 0);
    EXPECT_EQ(own_layer_pick[3], 1);
    EXPECT_TRUE(no_acted_flags());
}

TEST_F(TurnPhasesTest, ComputerUnitsFireAtThePlayer) {
    for (int layer = 1; layer <= stack_layers; ++layer) {
        own_layer_pick[layer] = 1;
    }
    put_stack(4, 4, {5, 105});
    const int32_t start = find_state([] { return random_int(1, 100) >= 50; });
    play_fire_phase();
    EXPECT_EQ(phase, phase_fire);
    EXPECT_EQ(stack_at(4, 4), (Stack{55, 105}));
    // One shot, a hit; the hex's second layer finds it acted.
    EXPECT_EQ(draws_since(start), 1);
    EXPECT_EQ(headless_flip_count(), 2);
    EXPECT_EQ(acted_flag(4, 4), 1);
    EXPECT_EQ(acted_flag(2, 2), 0);
    for (int layer = 1; layer <= stack_layers; ++layer) {
        EXPECT_EQ(own_layer_pick[layer], 0);
    }
}

struct FightCase {
    int choice;
    Stack after;
};

TEST_F(TurnPhasesTest, FightRollPicksWhichSideStrikesFirst) {
    // The first strike hits, so the side that strikes first routs the other.
    const FightCase cases[] = {{5, {5, 155}}, {6, {55, 105}}};
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.choice);
        SetUp();
        put_stack(4, 4, {5, 105});
        const int32_t start =
            find_state([&] { return random_int(1, 10) == c.choice && random_int(1, 100) >= 50; });
        play_fight_phase();
        EXPECT_EQ(phase, phase_fight);
        EXPECT_EQ(stack_at(4, 4), c.after);
        // Choice and strike at layer 1; at layer 2 only the choice, the hex having acted.
        EXPECT_EQ(draws_since(start), 3);
        EXPECT_EQ(headless_flip_count(), 2);
        EXPECT_EQ(sel_x, 4);
        EXPECT_EQ(sel_y, 4);
    }
}

TEST_F(TurnPhasesTest, EveryOccupiedLayerGetsAFightRoll) {
    // Moved and routed units do not strike: the three rolls are all the draws.
    put_stack(6, 3, {25, 125, 55});
    const int32_t start = random_state();
    play_fight_phase();
    EXPECT_EQ(draws_since(start), 3);
    EXPECT_EQ(headless_flip_count(), 3);
    EXPECT_EQ(stack_at(6, 3), (Stack{25, 125, 55}));
    EXPECT_TRUE(no_acted_flags());
}

}  // namespace
