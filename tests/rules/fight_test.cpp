/*
 * Plays whole fights on one hex with the dice chosen beforehand and compares the board, the number
 * of draws and the working values afterwards. A fight is two attacks, one by each side, and the
 * order depends on which function is called. Each case searches for a generator state that gives
 * its rolls, sets it, runs the fight and then counts the draws from that state. A hit adds 50 to a
 * unit's code, so 5 becomes 55 and 105 becomes 155.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "rules/fight.h"
#include "rules_fixture.h"
#include "support/dice.h"

namespace {

enum class First { own, enemy };

void run_fight(First first) {
    if (first == First::own) {
        fight_hex_own_first();
    } else {
        fight_hex_enemy_first();
    }
}

struct FightCase {
    std::string name;
    First first;
    Stack before;
    // Often longer than the draws expected. In "hh" with one draw, the spare hit makes sure that a
    // strike which should not happen would also change the stack.
    std::string rolls;  // 'h' hit, 'm' miss, one per draw in order
    int draws;
    Stack after;
    // 1 when at least one strike hit, whichever side made it; 0 when all missed or nobody struck.
    int acted;
};

TEST(Fight, BothSidesStrikeInTurn) {
    // The second attack uses the stack as the first one left it. With {5, 6, 103, 104} and "hmm",
    // the own side hits 103 and misses 104; 103 is now 153 and silent, so 104 alone strikes back
    // and misses: three draws. A hit in the first attack does not stop the second: with {5, 105,
    // 106} and "hhh", 105 is hit, then 106 still strikes 5. Seven against one takes four missed
    // shots, then one in return.
    const std::vector<FightCase> cases = {
        {"own first: a hit ends it, no striker is left",
         First::own,
         {5, 105, 0, 0, 0, 0, 0, 0},
         "hh",
         1,
         {5, 155, 0, 0, 0, 0, 0, 0},
         1},
        {"own first: a miss lets the enemy strike back",
         First::own,
         {5, 105, 0, 0, 0, 0, 0, 0},
         "mh",
         2,
         {55, 105, 0, 0, 0, 0, 0, 0},
         1},
        {"enemy first: the first draw is the enemy's strike",
         First::enemy,
         {5, 105, 0, 0, 0, 0, 0, 0},
         "hh",
         1,
         {55, 105, 0, 0, 0, 0, 0, 0},
         1},
        {"a routed striker does not strike back, the survivor does",
         First::own,
         {5, 6, 103, 104, 0, 0, 0, 0},
         "hmm",
         3,
         {5, 6, 153, 104, 0, 0, 0, 0},
         1},
        {"a moved unit is struck but does not strike",
         First::own,
         {25, 105, 0, 0, 0, 0, 0, 0},
         "hh",
         1,
         {75, 105, 0, 0, 0, 0, 0, 0},
         1},
        {"a moved enemy is struck but does not strike",
         First::own,
         {5, 125, 0, 0, 0, 0, 0, 0},
         "hh",
         1,
         {5, 175, 0, 0, 0, 0, 0, 0},
         1},
        {"enemy moved codes 120..149 do not strike",
         First::enemy,
         {5, 120, 121, 149, 0, 0, 0, 0},
         "mmmm",
         1,
         {5, 120, 121, 149, 0, 0, 0, 0},
         0},
        {"four each, every shot missing",
         First::own,
         {1, 2, 3, 4, 101, 102, 103, 104},
         "mmmmmmmm",
         8,
         {1, 2, 3, 4, 101, 102, 103, 104},
         0},
        {"four each, own first, every shot hitting",
         First::own,
         {1, 2, 3, 4, 101, 102, 103, 104},
         "hhhhhhhh",
         4,
         {1, 2, 3, 4, 151, 152, 153, 154},
         1},
        {"four each, enemy first, every shot hitting",
         First::enemy,
         {1, 2, 3, 4, 101, 102, 103, 104},
         "hhhhhhhh",
         4,
         {51, 52, 53, 54, 101, 102, 103, 104},
         1},
        {"seven against one, every shot missing",
         First::own,
         {1, 2, 3, 4, 5, 6, 7, 105},
         "mmmmmmmm",
         5,
         {1, 2, 3, 4, 5, 6, 7, 105},
         0},
        {"a unit that struck is a target of the second attack",
         First::own,
         {5, 105, 106, 0, 0, 0, 0, 0},
         "hhh",
         2,
         {55, 155, 106, 0, 0, 0, 0, 0},
         1},
        {"one side only",
         First::own,
         {5, 6, 25, 0, 0, 0, 0, 0},
         "hh",
         0,
         {5, 6, 25, 0, 0, 0, 0, 0},
         0},
        {"routed units only",
         First::enemy,
         {55, 155, 60, 199, 0, 0, 0, 0},
         "hh",
         0,
         {55, 155, 60, 199, 0, 0, 0, 0},
         0},
        {"empty hex", First::enemy, {0, 0, 0, 0, 0, 0, 0, 0}, "hh", 0, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_game_state();
        sel_x = 7;
        sel_y = 7;
        put_stack(7, 7, c.before);
        // The same units on the neighbouring hex, which must come through unchanged and unflagged.
        put_stack(7, 8, c.before);
        // Values other than zero, so that the zeros expected at the end show that the fight itself
        // cleared them.
        dice_roll = 3;
        strike_count = 9;
        const int32_t start = state_with_pattern(c.rolls);
        set_random_state(start);
        run_fight(c.first);
        // Compares generator states, so it has to run before anything else draws.
        EXPECT_EQ(draws_since(start), c.draws);
        EXPECT_EQ(stack_at(7, 7), c.after);
        EXPECT_EQ(acted_flag(7, 7), c.acted);
        EXPECT_EQ(stack_at(7, 8), c.before);
        EXPECT_EQ(acted_flag(7, 8), 0);
        EXPECT_EQ(dice_roll, 0);
        EXPECT_EQ(strike_count, 0);
    }
}

// The computer keeps its fight choice in dice_roll: a stopped fight must leave it alone.
TEST(Fight, GuardStopsOffTheBoardAndOnAnActedHex) {
    struct Case {
        int column, row, acted;
    };
    for (First first : {First::own, First::enemy}) {
        // Column 18 and row 11 are one step beyond the stacks placed at column 17 and row 10, so a
        // selection pulled back to the edge would start a fight there and be noticed. The third
        // case is on the board and stopped by its flag alone.
        for (const Case& c : {Case{18, 5, 0}, Case{5, 11, 0}, Case{5, 5, 1}}) {
            SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
            reset_game_state();
            sel_x = c.column;
            sel_y = c.row;
            put_stack(5, 5, {5, 105, 0, 0, 0, 0, 0, 0});
            put_stack(5, 10, {5, 105, 0, 0, 0, 0, 0, 0});
            put_stack(17, 5, {5, 105, 0, 0, 0, 0, 0, 0});
            acted_flag(5, 5) = c.acted;
            dice_roll = 3;
            strike_count = 9;
            const BoardSnapshot before = snapshot();
            // An equal state afterwards shows that no dice were drawn, which the board alone would
            // not show if every strike had missed.
            const int32_t rng = random_state();
            run_fight(first);
            EXPECT_TRUE(snapshot() == before);
            EXPECT_EQ(random_state(), rng);
            EXPECT_EQ(dice_roll, 3);
            EXPECT_EQ(strike_count, 9);
        }
    }
}

// Without a hit the hex stays free, and the same fight is fought again.
TEST(Fight, AFightWithoutAHitCanBeFoughtAgain) {
    reset_game_state();
    sel_x = 12;
    sel_y = 3;
    put_stack(12, 3, {5, 105, 0, 0, 0, 0, 0, 0});
    // The first fight uses both misses, one for each side. The second starts with the hit, which
    // routs 105 and leaves nobody to strike back: three draws over two fights. The generator is
    // not set again between them.
    const int32_t start = state_with_pattern("mmh");
    set_random_state(start);
    fight_hex_own_first();
    EXPECT_EQ(acted_flag(12, 3), 0);
    fight_hex_own_first();
    EXPECT_EQ(draws_since(start), 3);
    EXPECT_EQ(stack_at(12, 3), (Stack{5, 155, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(acted_flag(12, 3), 1);
}

}  // namespace
