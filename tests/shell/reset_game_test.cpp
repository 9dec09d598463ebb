// A second game in the same process, after reset_game, plays exactly as the first: no global
// of the game carries over.
#include <cstring>
#include <vector>

#include "computer/move_search.h"
#include "platform/raster/raster.h"
#include "shell_fixture.h"

namespace {

// Everything two games are compared by. The defaulted == covers each field, so a field added here
// takes part at once, but it proves nothing until play_a_game fills it.
struct Outcome {
    std::vector<int32_t> units;
    std::vector<uint32_t> frame;
    int32_t rng = 0;
    int32_t sel_x = 0, sel_y = 0, target_x = 0, target_y = 0;
    int32_t pick_x = 0, pick_y = 0, fails = 0;
    bool operator==(const Outcome&) const = default;
};

// Two turns of moving, rallying, shooting and fighting, ended by End.
const char* const two_turns =
    "1 left 244 751\n2 left 270 289\n3 right 328 321\n4 left 29 700\n5 left 83 700\n"
    "6 left 28 751\n7 left 244 751\n8 left 82 751\n9 left 244 751\n10 left 136 751\n"
    "11 left 244 751\n12 left 328 321\n13 left 190 751\n14 left 298 751\n"
    "15 left 244 751\n16 left 29 700\n17 left 28 751\n18 left 244 751\n19 left 82 751\n"
    "20 left 244 751\n21 left 136 751\n22 left 244 751\n23 left 190 751\n24 left 298 751\n";

class ResetGameTest : public ShellTest {
  protected:
    static Outcome play_a_game();
};

// Resets nothing itself: the game starts on whatever globals the caller left, which is how a
// leftover can show.
Outcome ResetGameTest::play_a_game() {
    start_up();
    play(two_turns);
    Outcome outcome;
    const int32_t* units = &unit_board[0][0][0];
    outcome.units.assign(units, units + sizeof(Board) / sizeof(int32_t));
    const uint32_t* pixels = back_buffer_pixels();
    outcome.frame.assign(pixels, pixels + screen_width * screen_height);
    outcome.rng = random_state();
    outcome.sel_x = sel_x;
    outcome.sel_y = sel_y;
    outcome.target_x = target_x;
    outcome.target_y = target_y;
    outcome.pick_x = ai_pick_x;
    outcome.pick_y = ai_pick_y;
    outcome.fails = ai_fail_count;
    return outcome;
}

TEST_F(ResetGameTest, ASecondGameAfterTheResetPlaysAsTheFirst) {
    // Each line is column, row, layer and unit code in 2, 2, 1 and 3 digits: 09041105 puts unit
    // 105 in layer 1 of hex (9, 4).
    folder.write("files/scenario.txt",
                 "05051003\n05052001\n06051055\n06052003\n09041105\n09042101\n10051103\n");
    const Outcome first = play_a_game();
    // Shows that the script really ended both turns; two games that did nothing would compare
    // equal too.
    ASSERT_EQ(turn_count, 2);
    // The same resets as in the fixture's constructor. Without the last one the second game would
    // roll other dice.
    reset_game();
    reset_pictures();
    set_random_state(random_start_state);
    const Outcome second = play_a_game();
    // This covers all fields but prints no values; the lines after it show some of them.
    EXPECT_TRUE(first == second);
    EXPECT_EQ(first.rng, second.rng);
    EXPECT_EQ(first.pick_x, second.pick_x);
}

}  // namespace
