/*
 * Tests two variants of the rally call, which treat units and dice alike and differ in when they
 * mark the hex as acted. A call first takes 20 off moved codes across the board, then counts the
 * leaders in the selected hex and, if there is one, rolls once for each routed unit there; a
 * success takes 50 off the code. run_rally chooses the variant, so the same cases can run against
 * both. Where rolls matter, the test sets a known generator state before the call and so decides
 * their outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "rules/rally.h"
#include "rules_fixture.h"
#include "support/dice.h"

namespace {

// With always, the hex is marked as acted after any roll; with on_success, only if a roll rallied
// a unit. Without a roll neither variant marks it.
enum class Variant { always, on_success };

int run_rally(Variant variant) {
    return variant == Variant::always ? rally_hex_acted_always() : rally_hex_acted_on_success();
}

const std::vector<Variant> variants = {Variant::always, Variant::on_success};

// Resets the whole state first, so stacks, flags and dice values have to be set after this call or
// they are lost.
void select_hex(int column, int row) {
    reset_game_state();
    sel_x = column;
    sel_y = row;
}

// Moved codes all over the board lose 20 once per call, whatever the selected hex holds.
TEST(Rally, ClearsTheMovedBandBoardWideOncePerCall) {
    struct Code {
        int32_t before, after_one, after_two;
    };
    // The codes sit at the edges of the bands: 21 to 49 and 121 to 135 lose 20, while 20, 50, 120
    // and 136 stay. A code still in its band after one call loses 20 again, so 45 goes to 25 and
    // then 5, whereas 39 stops at 19.
    const std::vector<Code> codes = {
        {21, 1, 1},      {39, 19, 19},    {45, 25, 5},     {49, 29, 9},
        {41, 21, 1},     {20, 20, 20},    {50, 50, 50},    {55, 55, 55},
        {100, 100, 100}, {120, 120, 120}, {121, 101, 101}, {135, 115, 115},
        {136, 136, 136}, {149, 149, 149}, {155, 155, 155}, {5, 5, 5},
    };
    for (Variant variant : variants) {
        select_hex(1, 1);
        // With 16 codes the column differs every time, so no two share a cell. Index 10, for
        // example, goes to column 11, row 1, layer 3.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            unit_board[1 + i % 17][1 + i % 10][1 + i % 8] = codes[i].before;
        }
        // Column 0, row 0 and layer 9 lie outside the clearing, so a 25 there must not turn into
        // 5.
        unit_board[0][4][1] = 25;
        unit_board[4][0][1] = 25;
        unit_board[4][4][9] = 25;
        const int32_t rng = random_state();
        EXPECT_EQ(run_rally(variant), 0);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            EXPECT_EQ(unit_board[1 + i % 17][1 + i % 10][1 + i % 8], codes[i].after_one)
                << codes[i].before;
        }
        sel_x = 2;  // a second hex of the same sweep
        EXPECT_EQ(run_rally(variant), 0);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            EXPECT_EQ(unit_board[1 + i % 17][1 + i % 10][1 + i % 8], codes[i].after_two)
                << codes[i].before;
        }
        EXPECT_EQ(unit_board[0][4][1], 25);
        EXPECT_EQ(unit_board[4][0][1], 25);
        EXPECT_EQ(unit_board[4][4][9], 25);
        EXPECT_EQ(random_state(), rng);
    }
}

struct RallyCase {
    std::string name;
    Stack before;
    // One letter per roll: m fails, h rallies. The pattern may be longer than draws, which then
    // shows that the call left the remaining rolls unused.
    std::string rolls;
    int draws;
    Stack after;
    int acted_always;
    int acted_on_success;
    // The strike_count expected after the call. It is taken before the rolls: in the row with
    // seven routed units the 51 rallies to 1, yet the count stays at 1.
    int leaders;
};

TEST(Rally, LeadersRollOncePerRoutedUnit) {
    // Routed codes run from 51 to 99. Because the clearing comes before the rolls, a 75 that
    // rallies to 25 is still in the moved band when the call ends, while a moved leader 21 has
    // already become 1 when leaders are counted.
    const std::vector<RallyCase> cases = {
        {"a failed roll", {1, 55, 0, 0, 0, 0, 0, 0}, "m", 1, {1, 55, 0, 0, 0, 0, 0, 0}, 1, 0, 1},
        {"a rallied unit is fresh again",
         {2, 69, 0, 0, 0, 0, 0, 0},
         "h",
         1,
         {2, 19, 0, 0, 0, 0, 0, 0},
         1,
         1,
         1},
        {"a rallied moved unit keeps its moved band",
         {1, 75, 99, 0, 0, 0, 0, 0},
         "hh",
         2,
         {1, 25, 49, 0, 0, 0, 0, 0},
         1,
         1,
         1},
        {"fail then success",
         {1, 55, 0, 0, 56, 0, 0, 0},
         "mh",
         2,
         {1, 55, 0, 0, 6, 0, 0, 0},
         1,
         1,
         1},
        {"two failures", {1, 55, 0, 0, 56, 0, 0, 0}, "mm", 2, {1, 55, 0, 0, 56, 0, 0, 0}, 1, 0, 1},
        {"one leader for seven routed",
         {1, 51, 52, 53, 54, 55, 56, 57},
         "hhhhhhh",
         7,
         {1, 1, 2, 3, 4, 5, 6, 7},
         1,
         1,
         1},
        {"a moved leader counts",
         {21, 55, 22, 0, 0, 0, 0, 0},
         "h",
         1,
         {1, 5, 2, 0, 0, 0, 0, 0},
         1,
         1,
         2},
        {"routed leaders do not rally",
         {51, 52, 55, 0, 0, 0, 0, 0},
         "hh",
         0,
         {51, 52, 55, 0, 0, 0, 0, 0},
         0,
         0,
         0},
        {"routed units without a leader",
         {5, 55, 60, 0, 0, 0, 0, 0},
         "hh",
         0,
         {5, 55, 60, 0, 0, 0, 0, 0},
         0,
         0,
         0},
        {"a leader without routed units",
         {1, 2, 50, 100, 151, 0, 0, 0},
         "hh",
         0,
         {1, 2, 50, 100, 151, 0, 0, 0},
         0,
         0,
         2},
        {"the other side's leaders do not rally",
         {101, 102, 55, 0, 0, 0, 0, 0},
         "hh",
         0,
         {101, 102, 55, 0, 0, 0, 0, 0},
         0,
         0,
         0},
        {"empty hex", {0, 0, 0, 0, 0, 0, 0, 0}, "h", 0, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0},
    };
    for (Variant variant : variants) {
        for (const RallyCase& c : cases) {
            SCOPED_TRACE(c.name + (variant == Variant::always ? " (always)" : " (on success)"));
            select_hex(9, 9);
            put_stack(9, 9, c.before);
            // This neighbouring hex has a leader and a routed unit of its own, so it would change
            // if the call rolled for more than the selected hex.
            put_stack(9, 8, {1, 55, 0, 0, 0, 0, 0, 0});
            // Stale values, so the checks below fail unless the call writes both variables itself.
            // Without a roll, dice_roll has to end at 0.
            dice_roll = 77;
            strike_count = 77;
            const int32_t start = state_with_pattern(c.rolls);
            set_random_state(start);
            EXPECT_EQ(run_rally(variant), 0);
            EXPECT_EQ(draws_since(start), c.draws);
            EXPECT_EQ(stack_at(9, 9), c.after);
            EXPECT_EQ(acted_flag(9, 9),
                      variant == Variant::always ? c.acted_always : c.acted_on_success);
            EXPECT_EQ(stack_at(9, 8), (Stack{1, 55, 0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(acted_flag(9, 8), 0);
            // The leader count stays for the rest of the call, and the last roll with it.
            EXPECT_EQ(strike_count, c.leaders);
            // This list is empty when nothing was drawn, so back() may be read only for a positive
            // count.
            const std::vector<int> rolls = rolls_from(start, c.draws);
            EXPECT_EQ(dice_roll, c.draws > 0 ? rolls.back() : 0);
        }
    }
}

TEST(Rally, FortyNineFailsAndFiftyRallies) {
    for (Variant variant : variants) {
        for (int roll : {49, 50}) {
            select_hex(3, 3);
            put_stack(3, 3, {1, 60, 0, 0, 0, 0, 0, 0});
            // Looks for a generator state whose next number from 1 to 100 is exactly the wanted
            // roll, then starts from it. A 49 leaves the 60 routed, and a 50 turns it into 10.
            set_random_state(find_state([&] { return random_int(1, 100) == roll; }));
            run_rally(variant);
            EXPECT_EQ(unit_board[3][3][2], roll == 50 ? 10 : 60) << roll;
        }
    }
}

// A call that the guard stops does nothing at all, not even the board-wide clearing.
TEST(Rally, GuardStopsOffTheBoardAndOnAnActedHex) {
    struct Case {
        int column, row, acted;
    };
    for (Variant variant : variants) {
        // Column 18 and row 11 are the first beyond the board. The third hex is on the board but
        // already marked as acted.
        for (const Case& c : {Case{18, 5, 0}, Case{5, 11, 0}, Case{5, 5, 1}}) {
            SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
            select_hex(c.column, c.row);
            // The 25s and the 125 would each lose 20 if the clearing ran, so the snapshot would
            // show it.
            put_stack(5, 5, {1, 55, 25, 0, 0, 0, 0, 0});
            put_stack(17, 5, {1, 55, 25, 0, 0, 0, 0, 0});
            put_stack(5, 10, {1, 55, 125, 0, 0, 0, 0, 0});
            acted_flag(5, 5) = c.acted;
            // Marker values: the call may reset dice_roll and strike_count only after the guard
            // has let it through.
            dice_roll = 3;
            strike_count = 9;
            const BoardSnapshot before = snapshot();
            const int32_t rng = random_state();
            EXPECT_EQ(run_rally(variant), 0);
            EXPECT_TRUE(snapshot() == before);
            EXPECT_EQ(random_state(), rng);
            EXPECT_EQ(dice_roll, 3);
            EXPECT_EQ(strike_count, 9);
        }
    }
}

// A sweep calls the rally once per hex with every flag clear: 45 becomes 25 at the first hex
// and 5 at the second, and a unit rallied into the moved band is fresh by the next hex.
TEST(Rally, ASweepClearsTwiceMovedUnitsAndRalliedMovedUnits) {
    reset_game_state();
    put_stack(1, 1, {1, 80, 0, 0, 0, 0, 0, 0});
    put_stack(10, 5, {45, 0, 0, 0, 0, 0, 0, 0});
    // One prepared roll is enough for three calls, because only (1, 1) holds a leader with a
    // routed unit and it is selected once.
    set_random_state(state_with_pattern("h"));
    std::vector<int32_t> seen;
    for (int row = 1; row <= 3; ++row) {
        sel_x = 1;
        sel_y = row;
        rally_hex_acted_always();
        // Each call adds two values. The 80 rallies to 30 at the first hex and is cleared to 10 at
        // the second; the third call changes neither unit, since 10 and 5 are below the moved
        // band.
        seen.push_back(unit_board[1][1][2]);
        seen.push_back(unit_board[10][5][1]);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{30, 25, 10, 5, 10, 5}));
}

}  // namespace
