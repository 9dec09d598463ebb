// Hundreds of whole turns of random play on the real start-up and main loop, with the board
// checked between every two frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "computer/move_search.h"
#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "shell/game_main.h"
#include "shell/mouse_to_hex.h"
#include "state/game_state.h"
#include "state/layout.h"
#include "support/temp_dir.h"

namespace {

// Fewer turns where the build is slow (sanitizers): VARNHOLT_SOAK_PERCENT scales the runs.
int turns(int wanted) {
    // A percentage that atoi cannot read counts as 0, and the lower bound of 1 keeps at least one
    // turn in play. Multiplying before dividing keeps small shares: 30 turns at 10 percent give 3,
    // at 2 percent give 60 / 100 = 0 and so 1.
    const char* percent = std::getenv("VARNHOLT_SOAK_PERCENT");
    return percent == nullptr ? wanted : std::max(1, wanted * std::atoi(percent) / 100);
}

// What one run has to remember between calls of observe. It must be reset before random_turns,
// which already fills end_frames, and not in play, which would lose them.
struct Watch {
    std::vector<long> end_frames;  // frames in which End is pressed, ascending
    Board layer0_and_outside{};    // the scenario's cells that are no stack of a board hex
    bool scenario_seen = false;
    bool units_off_board = false;
    // Calls of observe so far, counted from 1, so it is also the number of the frame about to run.
    long escape_tests = 0;
    int32_t last_turn = 0;
    int failures = 0;
};

Watch watch;

void fail(const std::string& what) {
    // Past the fifth failure only the count grows, so one broken cell does not flood the log in
    // every later frame.
    if (++watch.failures <= 5) {
        ADD_FAILURE() << "before frame " << watch.escape_tests << ": " << what;
    }
}

std::string cell_name(int c, int r, int l) {
    return "(" + std::to_string(c) + ", " + std::to_string(r) + ", " + std::to_string(l) + ")";
}

// Every code 0..199; layers 9..20 empty; layer 0 as the scenario left it; units off the
// board hexes only where the scenario put some.
void check_every_cell() {
    for (int c = 0; c < board_array_columns; ++c) {
        for (int r = 0; r < board_array_rows; ++r) {
            for (int l = 0; l < board_array_layers; ++l) {
                const int32_t code = unit_board[c][r][l];
                if (code < 0 || code > 199) {
                    fail("code " + std::to_string(code) + " at " + cell_name(c, r, l));
                }
                if (l > stack_layers && code != 0) {
                    fail("a unit above the stack at " + cell_name(c, r, l));
                }
                if (l == 0 && code != watch.layer0_and_outside[c][r][0]) {
                    fail("layer 0 changed at " + cell_name(c, r, l));
                }
                if (!is_board_hex(c, r) && code != 0 && !watch.units_off_board) {
                    fail("a unit off the board at " + cell_name(c, r, l));
                }
            }
        }
    }
}

// What the end of a turn leaves: packed stacks of kept codes, at most five player units.
void check_turn_end() {
    for (int c = 1; c <= board_columns; ++c) {
        for (int r = 1; r <= board_rows; ++r) {
            int own = 0;
            bool gap = false;
            for (int l = 1; l <= stack_layers; ++l) {
                const int32_t code = unit_board[c][r][l];
                // Codes such as 21, 71 or 123, which random_scenario deals out, may stand during a
                // turn but not after it. 0 is kept because it marks an empty layer.
                const bool kept = (code >= 0 && code <= 5) || (code >= 50 && code <= 55) ||
                                  (code >= 100 && code <= 111) || (code >= 150 && code <= 155);
                if (!kept) {
                    fail("code " + std::to_string(code) + " outlived the turn");
                }
                own += (code >= 1 && code <= 49) ? 1 : 0;
                // Units must fill the stack from layer 1 upwards: 3, 51, 0 passes, while 3, 0, 51
                // fails at layer 3.
                if (code == 0) {
                    gap = true;
                } else if (gap) {
                    fail("stack not packed at " + cell_name(c, r, l));
                }
            }
            if (own > 5) {
                fail("more than five player units at " + cell_name(c, r, 1));
            }
        }
    }
}

void observe() {
    ++watch.escape_tests;
    if (watch.escape_tests == 2 && !watch.scenario_seen) {
        // The first frame has read the scenario: remember what lies outside the stacks.
        watch.scenario_seen = true;
        for (int c = 0; c < board_array_columns; ++c) {
            for (int r = 0; r < board_array_rows; ++r) {
                for (int l = 0; l < board_array_layers; ++l) {
                    const bool outside = l == 0 || !is_board_hex(c, r);
                    watch.layer0_and_outside[c][r][l] = outside ? unit_board[c][r][l] : 0;
                    watch.units_off_board |= !is_board_hex(c, r) && unit_board[c][r][l] != 0;
                }
            }
        }
    }
    // On the first call no frame has run, so there is no scenario to check yet.
    if (watch.escape_tests < 2) {
        return;
    }
    check_every_cell();
    long ends = 0;
    for (long frame : watch.end_frames) {
        // This call comes before its frame runs, so an End pressed in frame 20 is not counted at
        // call 20 but is at call 21.
        ends += frame < watch.escape_tests ? 1 : 0;
    }
    if (turn_count != ends) {
        fail("turn_count " + std::to_string(turn_count) + " after " + std::to_string(ends) +
             " End presses");
    }
    // The stricter turn-end rules apply only at the first look after turn_count changes.
    if (turn_count != watch.last_turn) {
        watch.last_turn = turn_count;
        check_turn_end();
    }
}

// Random play: clicks on the board and the strips, and every button in its phase.
std::string random_turns(int count, std::mt19937& dice) {
    // Both bounds are inclusive. A fixed seed repeats the same script with one standard library,
    // but another library may draw different numbers from it.
    auto pick = [&dice](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(dice);
    };
    std::string script;
    long frame = 0;
    // Each event takes a frame of its own, starting with frame 1, so no two inputs share a frame
    // and frame always holds the number of the latest event.
    auto event = [&](const std::string& text) {
        script += std::to_string(++frame) + " " + text + "\n";
    };
    auto button = [&](int x) {
        const int centre_y = button_y + button_height / 2;
        event("left " + std::to_string(x + button_width / 2) + " " + std::to_string(centre_y));
    };
    auto random_clicks = [&](int most) {
        for (int n = pick(0, most); n > 0; --n) {
            // A quarter of the clicks go to the strips, a quarter are left clicks on the board and
            // half are right clicks there.
            const int kind = pick(0, 3);
            // One click in four gets a second pair of coordinates for its release; these start at
            // -5, so a release can fall outside the screen.
            const std::string release = pick(0, 3) == 0 ? " " + std::to_string(pick(-5, 1030)) +
                                                              " " + std::to_string(pick(-5, 770))
                                                        : "";
            if (kind == 0) {
                const int x = pick(0, 1) == 0
                                  ? pick(left_strip_x, left_strip_x + 8 * slot_width - 2)
                                  : pick(right_strip_x, screen_width - 1);
                const int y = pick(strip_y + 1, strip_y + counter_size - 1);
                event("left " + std::to_string(x) + " " + std::to_string(y) + release);
            } else {
                event(std::string(kind == 1 ? "left " : "right ") +
                      std::to_string(pick(1, screen_width - 1)) + " " +
                      std::to_string(pick(1, board_area_height - 1)) + release);
            }
        }
    };
    constexpr int move = move_button_x, rally = rally_button_x, shoot = shoot_button_x,
                  fight = fight_button_x, next = next_button_x, end = end_button_x;
    // A turn takes 9 to 32 frames: 9 with no random clicks and one press each of Move and Fight,
    // 32 with 4 clicks first, three moves of 4 events and three fights of 3.
    for (int turn = 0; turn < count; ++turn) {
        random_clicks(4);
        button(next);
        for (int n = pick(1, 3); n > 0; --n) {
            random_clicks(3);
            button(move);
        }
        button(next);
        button(rally);
        button(next);
        button(shoot);
        button(next);
        for (int n = pick(1, 3); n > 0; --n) {
            random_clicks(2);
            button(fight);
        }
        button(end);
        // button(end) was the latest event, so frame is the one in which End is pressed.
        watch.end_frames.push_back(frame);
    }
    return script;
}

std::string random_scenario(std::mt19937& dice) {
    auto pick = [&dice](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(dice);
    };
    // The index drawn below runs from 0 to 15, so it must change along with the number of entries
    // here.
    static const int drawn[] = {1, 2, 3, 4, 5, 21, 23, 51, 55, 71, 101, 102, 103, 104, 105, 123};
    std::string text;
    for (int n = pick(20, 70); n > 0; --n) {
        // About one draw in 13 uses the wider range, which reaches the edges of the array. Nothing
        // stops two lines from naming the same cell.
        const int column = pick(0, 12) == 0 ? pick(0, 19) : pick(1, 17);
        const int row = pick(0, 12) == 0 ? pick(0, 19) : pick(1, 10);
        const int layer = pick(0, 15) == 0 ? pick(0, 9) : pick(1, 4);
        const int code = pick(0, 5) == 0 ? pick(0, 199) : drawn[pick(0, 15)];
        // A line is eight digits, a newline and the closing zero byte, 9 bytes in all: column 3,
        // row 7, layer 2, code 51 become 03072051.
        char line[16];
        std::snprintf(line, sizeof line, "%02d%02d%d%03d\n", column, row, layer % 10, code);
        text += line;
    }
    return text;
}

// The game state is global and outlives a battle, so it is reset and the random state set to a
// fixed start before each run. The backend and the observer must be in place before start_up.
void play(const std::filesystem::path& game_dir, const std::string& script_text) {
    std::filesystem::current_path(game_dir);
    reset_game();
    reset_pictures();
    set_random_state(random_start_state);
    InputScript script;
    std::string error;
    // A failed ASSERT leaves only play, not the test that called it, so the caller's own
    // expectations still run.
    ASSERT_TRUE(parse_input_script(script_text, script, error)) << error;
    use_headless_backend(script);
    set_frame_observer(observe);
    start_up();
    run_main_loop();
    observe();  // the Escape test that ended the loop has been observed; check the last turn
}

class Soak : public ::testing::Test {
  protected:
    void SetUp() override {
        watch = Watch{};
        // Saved before play changes the working directory, so that TearDown can restore it for the
        // next test.
        home = std::filesystem::current_path();
    }
    void TearDown() override { std::filesystem::current_path(home); }
    std::filesystem::path home;
};

TEST_F(Soak, ShippedBattleWithPictures) {
    std::mt19937 dice(70);
    const int count = turns(100);
    play(GAME_DIR, random_turns(count, dice));
    EXPECT_EQ(turn_count, count);
    EXPECT_EQ(watch.failures, 0);
}

TEST_F(Soak, GeneratedBattles) {
    // All four battles draw from one generator, so changing the number of turns also changes the
    // scenario of each battle after the first.
    std::mt19937 dice(1770);
    for (int battle = 0; battle < 4; ++battle) {
        SCOPED_TRACE("battle " + std::to_string(battle));
        watch = Watch{};
        TempDir game;
        const std::string scenario = random_scenario(dice);
        game.write("files/scenario.txt", scenario);
        const int count = turns(30);
        play(game.path(), random_turns(count, dice));
        EXPECT_EQ(turn_count, count) << scenario;
        EXPECT_EQ(watch.failures, 0) << scenario;
        // Leave the temporary folder before game is destroyed at the end of this pass, since some
        // platforms refuse to remove a current directory.
        std::filesystem::current_path(home);
    }
}

}  // namespace
