/*
 * Fires from single hexes with chosen dice and checks which units are hit, how many draws are made
 * and what else may change. In these tests the own side fires and the codes from 101 up are its
 * enemies. A test selects a hex, places a stack, sets the generator to a state found for the
 * wanted rolls and calls fire_hex, which reads the selection and the board from global state. A
 * hit adds 50 to the target's code and flags the hex, and a flagged hex does not fire again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "rules/fire.h"
#include "rules_fixture.h"
#include "support/dice.h"

namespace {

// Eight letters are more than enough: no attack in the table below draws more than four times.
const std::string all_miss = "mmmmmmmm";
const std::string all_hit = "hhhhhhhh";

// s fresh strikers (code 5) in the low layers, t enemy fresh targets (105) above them.
Stack strikers_and_targets(int s, int t) {
    // Starts with all eight places empty. The caller keeps s + t at 8 or less; more would write
    // past the end of the stack.
    Stack stack{};
    for (int i = 0; i < s; ++i) {
        stack[i] = 5;
    }
    for (int i = s; i < s + t; ++i) {
        stack[i] = 105;
    }
    return stack;
}

void select_hex(int column, int row) {
    // The reset comes first so that the selection stands, and the tests place their stacks after
    // this call.
    reset_game_state();
    sel_x = column;
    sel_y = row;
}

// Every shot missing gives each target a shot per pass while points last: the most draws
// an attack can make.
TEST(FireHex, DrawsOfEveryMissAndEveryHit) {
    // Indexed by strikers, then targets; the rows get shorter because a hex holds eight units. The
    // numbers fit a budget of one point per striker, with one point spent on each shot and one
    // more after each pass. Five strikers on two targets: two shots leave 3, the end of the pass
    // leaves 2, and two more shots use them up, so 4 draws. Seven on one target: shots at 7, 5, 3
    // and 1 points, again 4.
    const int most_draws[8][8] = {
        {},
        {0, 1, 1, 1, 1, 1, 1, 1},
        {0, 1, 2, 2, 2, 2, 2},
        {0, 2, 2, 3, 3, 3},
        {0, 2, 3, 3, 4},
        {0, 3, 4, 4},
        {0, 3, 4},
        {0, 4},
    };
    // Searched for once and set again for each of the 28 pairs, since the search is the slow part.
    const int32_t miss_state = state_with_pattern(all_miss);
    const int32_t hit_state = state_with_pattern(all_hit);
    for (int s = 1; s <= 7; ++s) {
        for (int t = 1; s + t <= 8; ++t) {
            SCOPED_TRACE(std::to_string(s) + " strikers, " + std::to_string(t) + " targets");
            const Stack stack = strikers_and_targets(s, t);

            select_hex(9, 4);
            put_stack(9, 4, stack);
            set_random_state(miss_state);
            fire_hex();
            EXPECT_EQ(draws_since(miss_state), most_draws[s][t]);
            EXPECT_EQ(stack_at(9, 4), stack);
            EXPECT_EQ(acted_flag(9, 4), 0);

            // Set up afresh, so the second half does not depend on what the misses left behind.
            select_hex(9, 4);
            put_stack(9, 4, stack);
            set_random_state(hit_state);
            fire_hex();
            // With every shot hitting, no target needs a second one, so the draws end when either
            // the strikers or the targets run out. Two strikers on five targets make 2 draws, five
            // on two also 2.
            const int hits = std::min(s, t);
            EXPECT_EQ(draws_since(hit_state), hits);
            Stack routed = stack;
            // Targets are taken from the lowest layer up, so the routed ones are those directly
            // above the strikers.
            for (int i = s; i < s + hits; ++i) {
                routed[i] = 155;
            }
            EXPECT_EQ(stack_at(9, 4), routed);
            EXPECT_EQ(acted_flag(9, 4), 1);
        }
    }
}

// Later passes shoot only at targets that were missed, so no unit is hit twice.
TEST(FireHex, LaterPassesShootAtMissedTargetsOnly) {
    struct Case {
        std::string name;
        Stack before;
        std::string rolls;
        // Fewer than the letters in rolls where the attack should stop early; the spare letters
        // show up a shot too many.
        int draws;
        Stack after;
    };
    // In "hmhh" five strikers face 104 and 105: the first pass hits 104 and misses 105, the second
    // skips 104 and hits 105, so 3 draws. The one striker with three targets has a single shot,
    // which goes to 105 and misses; it does not move on to 106.
    const std::vector<Case> cases = {
        {"three strikers: a miss earns a second pass",
         {5, 6, 7, 105, 0, 0, 0, 0},
         "mh",
         2,
         {5, 6, 7, 155, 0, 0, 0, 0}},
        {"three strikers: a hit ends the attack",
         {5, 6, 7, 105, 0, 0, 0, 0},
         "hm",
         1,
         {5, 6, 7, 155, 0, 0, 0, 0}},
        {"five strikers, hit on the third pass",
         {5, 5, 5, 5, 5, 105, 0, 0},
         "mmhh",
         3,
         {5, 5, 5, 5, 5, 155, 0, 0}},
        {"seven strikers, one target hit once",
         {105, 5, 5, 5, 5, 5, 5, 5},
         "hhhh",
         1,
         {155, 5, 5, 5, 5, 5, 5, 5}},
        {"second pass skips the target already hit",
         {104, 1, 2, 3, 4, 5, 105, 0},
         "hmhh",
         3,
         {154, 1, 2, 3, 4, 5, 155, 0}},
        {"one striker shoots at the lowest target only",
         {5, 105, 0, 106, 0, 107, 0, 0},
         "mh",
         1,
         {5, 105, 0, 106, 0, 107, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select_hex(3, 8);
        put_stack(3, 8, c.before);
        const int32_t start = state_with_pattern(c.rolls);
        set_random_state(start);
        fire_hex();
        EXPECT_EQ(draws_since(start), c.draws);
        EXPECT_EQ(stack_at(3, 8), c.after);
    }
}

// Who strikes: fresh units of the firing side, leaders included. Who is struck: the other
// side's units in good order, moved ones included.
TEST(FireHex, StrikersAndTargetsByBand) {
    struct Case {
        std::string name;
        Stack before;
        int draws;
        Stack after;
    };
    // The cases sit on the edges of the code ranges. On the firing side 19 still fires and 20 does
    // not. Among the targets 101 and 149 can be hit, while 100 and 150 cannot.
    const std::vector<Case> cases = {
        {"leaders fire and are targets", {1, 101, 0, 0, 0, 0, 0, 0}, 1, {1, 151, 0, 0, 0, 0, 0, 0}},
        {"19 fires, 149 is a target", {19, 149, 0, 0, 0, 0, 0, 0}, 1, {19, 199, 0, 0, 0, 0, 0, 0}},
        {"moved enemy is a target", {5, 125, 0, 0, 0, 0, 0, 0}, 1, {5, 175, 0, 0, 0, 0, 0, 0}},
        {"moved units do not fire",
         {20, 25, 49, 105, 0, 0, 0, 0},
         0,
         {20, 25, 49, 105, 0, 0, 0, 0}},
        {"routed units do not fire", {55, 99, 105, 0, 0, 0, 0, 0}, 0, {55, 99, 105, 0, 0, 0, 0, 0}},
        {"routed and odd codes are no targets",
         {5, 6, 7, 100, 150, 155, 199, 0},
         0,
         {5, 6, 7, 100, 150, 155, 199, 0}},
        {"own units are no targets", {5, 6, 25, 55, 0, 0, 0, 0}, 0, {5, 6, 25, 55, 0, 0, 0, 0}},
        {"other side's fresh units do not fire",
         {105, 106, 0, 0, 0, 0, 0, 0},
         0,
         {105, 106, 0, 0, 0, 0, 0, 0}},
        {"empty hex", {0, 0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    const int32_t hit_state = state_with_pattern(all_hit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select_hex(11, 2);
        put_stack(11, 2, c.before);
        set_random_state(hit_state);
        fire_hex();
        EXPECT_EQ(draws_since(hit_state), c.draws);
        EXPECT_EQ(stack_at(11, 2), c.after);
        // The dice are set to hit, so the flag is raised exactly when a shot was fired.
        EXPECT_EQ(acted_flag(11, 2), c.draws > 0 ? 1 : 0);
    }
}

TEST(FireHex, FortyNineMissesAndFiftyHits) {
    // The two rolls on either side of the line between a miss and a hit.
    for (int roll : {49, 50}) {
        select_hex(6, 6);
        put_stack(6, 6, {5, 105, 0, 0, 0, 0, 0, 0});
        set_random_state(find_state([&] { return random_int(1, 100) == roll; }));
        fire_hex();
        // The stack's first entry is in layer 1, so the target, its second entry, is in layer 2.
        EXPECT_EQ(unit_board[6][6][2], roll == 50 ? 155 : 105) << roll;
        EXPECT_EQ(acted_flag(6, 6), roll == 50 ? 1 : 0) << roll;
    }
}

TEST(FireHex, OnlyTheSelectedHexChanges) {
    select_hex(6, 6);
    put_stack(6, 6, {5, 6, 7, 105, 106, 0, 0, 0});
    put_stack(6, 7, {5, 6, 7, 105, 106, 0, 0, 0});
    put_stack(5, 6, {5, 6, 7, 105, 106, 0, 0, 0});
    // Layers 0 and 9 lie just outside the eight that make up a stack. Three strikers face two
    // targets here, so one shot is left over, and it would hit one of these units if the search
    // for targets ran too far.
    unit_board[6][6][9] = 105;
    unit_board[6][6][0] = 105;
    set_random_state(state_with_pattern(all_hit));
    fire_hex();
    EXPECT_EQ(stack_at(6, 6), (Stack{5, 6, 7, 155, 156, 0, 0, 0}));
    EXPECT_EQ(stack_at(6, 7), (Stack{5, 6, 7, 105, 106, 0, 0, 0}));
    EXPECT_EQ(stack_at(5, 6), (Stack{5, 6, 7, 105, 106, 0, 0, 0}));
    EXPECT_EQ(unit_board[6][6][9], 105);
    EXPECT_EQ(unit_board[6][6][0], 105);
    for (int layer = 0; layer < board_array_layers; ++layer) {
        // The flag of a hex is kept in layer 1 of acted_board; its other layers must stay zero.
        EXPECT_EQ(acted_board[6][6][layer], layer == 1 ? 1 : 0);
    }
    EXPECT_EQ(acted_flag(6, 7), 0);
    EXPECT_EQ(sel_x, 6);
    EXPECT_EQ(sel_y, 6);
}

// A hit flags the hex and silences it; a call that only missed leaves it free to fire again.
TEST(FireHex, OnlyAHitFlagsTheHex) {
    select_hex(2, 9);
    put_stack(2, 9, {5, 105, 0, 0, 0, 0, 0, 0});
    // One call uses the miss and the next the hit, because the generator runs on between them.
    set_random_state(state_with_pattern("mh"));
    fire_hex();
    EXPECT_EQ(acted_flag(2, 9), 0);
    fire_hex();
    EXPECT_EQ(unit_board[2][9][2], 155);
    EXPECT_EQ(acted_flag(2, 9), 1);

    // The hex gets a fresh target but keeps its flag from the hit, so the next call must stop
    // before it draws or touches the working values.
    put_stack(2, 9, {5, 105, 0, 0, 0, 0, 0, 0});
    dice_roll = 77;
    strike_count = 3;
    const int32_t rng = random_state();
    fire_hex();
    EXPECT_EQ(random_state(), rng);
    EXPECT_EQ(unit_board[2][9][2], 105);
    EXPECT_EQ(dice_roll, 77);
    EXPECT_EQ(strike_count, 3);
}

TEST(FireHex, LeavesItsWorkingValuesAtZero) {
    // One striker, several strikers, and a hex with nobody in it. The empty hex clears the values
    // too, although there is nothing to fire at, whereas a call stopped by the guard leaves them
    // alone.
    for (const Stack& stack : {Stack{5, 105, 0, 0, 0, 0, 0, 0}, Stack{5, 6, 7, 105, 0, 0, 0, 0},
                               Stack{0, 0, 0, 0, 0, 0, 0, 0}}) {
        for (const std::string& rolls : {std::string("m"), std::string("h")}) {
            select_hex(4, 3);
            put_stack(4, 3, stack);
            dice_roll = 77;
            strike_count = 3;
            // Two letters are enough, since three strikers on one target shoot at most twice.
            set_random_state(state_with_pattern(rolls + rolls));
            fire_hex();
            EXPECT_EQ(dice_roll, 0);
            EXPECT_EQ(strike_count, 0);
        }
    }
}

TEST(FireHex, GuardStopsOffTheBoardAndOnAnActedHex) {
    struct Case {
        int column, row, acted;
    };
    // In the first two cases the flag is clear, so only the limits of the board can stop the
    // attack. The stacks at column 17 and row 10 are ready to fire if the limits are one too wide
    // or the selection is moved back to the edge.
    for (const Case& c : {Case{18, 5, 0}, Case{5, 11, 0}, Case{5, 5, 1}}) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        select_hex(c.column, c.row);
        put_stack(5, 5, {5, 105, 0, 0, 0, 0, 0, 0});
        put_stack(17, 5, {5, 105, 0, 0, 0, 0, 0, 0});
        put_stack(5, 10, {5, 105, 0, 0, 0, 0, 0, 0});
        acted_flag(5, 5) = c.acted;
        dice_roll = 77;
        strike_count = 3;
        const BoardSnapshot before = snapshot();
        // Compared after the call to prove that no dice were drawn; an attack that only missed
        // would leave the board unchanged too.
        const int32_t rng = random_state();
        fire_hex();
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(random_state(), rng);
        EXPECT_EQ(dice_roll, 77);
        EXPECT_EQ(strike_count, 3);
    }
}

}  // namespace
