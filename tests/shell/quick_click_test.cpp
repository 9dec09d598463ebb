// The real handlers fed as the real window feeds them: presses and releases arrive as events,
// read by the real game's WindowInput. A click whose press and release arrive together must
// act exactly as the replay's held click at that place.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "computer/move_search.h"
#include "platform/backend.h"
#include "platform/window/window_input.h"
#include "shell_fixture.h"

namespace {

// A move ignores the button, and a quit ignores everything but its kind, so those fields may keep
// their zeros.
struct WindowEvent {
    enum Kind { down, up, move, quit } kind;
    int button = 0;  // 0 left, 1 right
    int x = 0, y = 0;
};
using Batch = std::vector<WindowEvent>;

struct WindowSession {
    WindowInput input;
    std::map<long, Batch> before_frame;  // delivered before the Escape test opening frame N
    std::vector<Batch> during_waits;     // one batch each time a wait sleeps for news
    std::map<long, Batch> during_flips;  // taken in at the N-th flip, before it is shown
    std::size_t waits_slept = 0;
    long last_frame = 0;
    long frames = 0;
    long flips = 0;
    std::vector<int32_t> box_seen_while_held;  // own box 1, at each sleep of a wait
};

// Global because the backend is a table of plain functions, which carry no session of their own.
WindowSession window;

// No handler runs between two events of a batch, so a press and its release in one batch are both
// over before the game asks about the button.
void deliver(const Batch& batch) {
    for (const WindowEvent& e : batch) {
        switch (e.kind) {
            case WindowEvent::down:
            case WindowEvent::up:
                window.input.button_changed(e.button, e.kind == WindowEvent::down, e.x, e.y);
                break;
            case WindowEvent::move:
                window.input.pointer_moved(e.x, e.y);
                break;
            case WindowEvent::quit:
                window.input.quit_requested();
                break;
        }
    }
}

void start() {}
int open_display(int, int, int, int, int) {
    return 1;
}
// The game ends where the real window would end the process.
struct GameEnded {};

void present(int) {
    window.input.frame_shown();
    ++window.flips;
    if (window.during_flips.count(window.flips) != 0) {
        deliver(window.during_flips[window.flips]);
    }
    if (window.input.quit()) {
        throw GameEnded{};
    }
}
int pointer_x() {
    return window.input.mouse_x();
}
int pointer_y() {
    return window.input.mouse_y();
}
int button_down(int which) {
    return (which == 1 || which == 2) && window.input.mouse_down(which - 1) ? 1 : 0;
}
void wait_release(int which) {
    if (which != 1 && which != 2) {
        return;
    }
    window.input.wait_for_release(which - 1, [] {
        // Where the real window sleeps until the next event.
        window.box_seen_while_held.push_back(own_layer_pick[1]);
        if (window.waits_slept < window.during_waits.size()) {
            deliver(window.during_waits[window.waits_slept]);
        } else {
            window.input.quit_requested();  // a hand that never lets go ends the test
        }
        ++window.waits_slept;
    });
}
int key_presses(int key) {
    if (key != 27) {
        return 0;
    }
    const long frame = window.frames + 1;
    window.input.escape_test_begins();
    if (window.before_frame.count(frame) != 0) {
        deliver(window.before_frame[frame]);
    }
    const int presses = window.input.escape_test();
    if (presses != 0 || frame > window.last_frame) {
        return 1;
    }
    ++window.frames;
    return 0;
}
void finish() {}

const Backend window_backend{start,       open_display, present,     pointer_x, pointer_y,
                             button_down, wait_release, key_presses, finish};

class QuickClickTest : public ShellTest {
  protected:
    // A fresh game on the shipped scenario, in the given phase.
    void fresh_game(int32_t start_phase) {
        // Read by way of SOURCE_DIR because the fixture has already moved into its temporary
        // folder, where the game will look for the copy.
        std::ifstream in(std::string(SOURCE_DIR) + "/files/scenario.txt");
        std::ostringstream text;
        text << in.rdbuf();
        folder.write("files/scenario.txt", text.str());
        reset_game_state();
        ai_pick_x = ai_pick_y = ai_fail_count = 0;
        // The main loop clears this once it has read the scenario; without setting it again, a
        // second run in the same test would start without the file's units.
        scenario_pending = 1;
        set_random_state(random_start_state);
        phase = start_phase;
    }

    // Plays window events to the end of the last frame named.
    static void play_window(const std::map<long, Batch>& before_frame,
                            const std::vector<Batch>& during_waits = {},
                            const std::map<long, Batch>& during_flips = {}) {
        window = WindowSession{};
        window.before_frame = before_frame;
        window.during_waits = during_waits;
        window.during_flips = during_flips;
        window.last_frame = before_frame.empty() ? 0 : before_frame.rbegin()->first;
        install_backend(window_backend);
        try {
            run_main_loop();
        } catch (const GameEnded&) {
        }
    }
};

// Everything a click may change, as one text.
std::string state_summary() {
    // The random state is included so that one draw too many or too few shows even when the board
    // comes out the same. Empty cells are left out, but each entry names its column, row and
    // layer, so two different boards never give the same text.
    std::ostringstream out;
    out << "rng " << random_state() << " phase " << phase << " turn " << turn_count
        << " interacted " << interacted << " fired " << fired_this_turn << " lit "
        << move_button_lit << shoot_button_lit << fight_button_lit << rally_button_lit << " sel "
        << sel_x << "," << sel_y << " target " << target_x << "," << target_y << " picks";
    for (int layer = 1; layer <= stack_layers; ++layer) {
        out << own_layer_pick[layer] << target_layer_pick[layer];
    }
    out << " ai " << ai_pick_x << "," << ai_pick_y << "," << ai_fail_count;
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            if (acted_flag(column, row) != 0) {
                out << " acted " << column << "," << row;
            }
            for (int layer = 1; layer <= stack_layers; ++layer) {
                if (unit_board[column][row][layer] != 0) {
                    out << " " << column << "," << row << "," << layer << "="
                        << unit_board[column][row][layer];
                }
            }
        }
    }
    return out.str();
}

Batch quick_click(int button, int x, int y) {
    return {{WindowEvent::down, button, x, y}, {WindowEvent::up, button, x, y}};
}

// The replay and the window run start from the same scenario, phase and random state, so their
// summaries can be compared as text.
TEST_F(QuickClickTest, AClickWhosePressAndReleaseArriveTogetherActsAsAHeldClick) {
    struct Case {
        const char* name;
        int32_t phase;
        const char* held;  // the same click in the replay format, at frame 2
        Batch quick;
    };
    // The left button goes up at 386, 420 and the right one at 560, 300, where the pointer stays.
    // The left handler must still see its own release point: 386 is the centre of column 7, giving
    // hex 7, 7, while the right release gives hex 10, 5.
    const Batch both = {{WindowEvent::down, 0, 600, 300},
                        {WindowEvent::down, 1, 600, 300},
                        {WindowEvent::up, 0, 386, 420},
                        {WindowEvent::up, 1, 560, 300}};
    const Case cases[] = {
        {"left on a hex", phase_movement, "left 560 300", quick_click(0, 560, 300)},
        {"right on a hex", phase_fire, "right 560 300", quick_click(1, 560, 300)},
        {"both on hexes", phase_movement, "both 600 300 386 420 560 300", both},
        {"own box 3", phase_movement, "left 140 700", quick_click(0, 140, 700)},
        {"target box 5", phase_fire, "left 835 700", quick_click(0, 835, 700)},
        {"Move", phase_movement, "left 28 751", quick_click(0, 28, 751)},
        {"Rally", phase_rally, "left 82 751", quick_click(0, 82, 751)},
        {"Shoot", phase_fire, "left 136 751", quick_click(0, 136, 751)},
        {"Fight", phase_fight, "left 190 751", quick_click(0, 190, 751)},
        {"Next", phase_status, "left 244 751", quick_click(0, 244, 751)},
        {"End", phase_fight, "left 298 751", quick_click(0, 298, 751)},
    };
    for (const Case& c : cases) {
        fresh_game(c.phase);
        play("1 move 0 0\n");
        const std::string untouched = state_summary();

        fresh_game(c.phase);
        play(std::string("1 move 0 0\n2 ") + c.held + "\n");
        const std::string held = state_summary();
        const long held_flips = headless_flip_count();
        ASSERT_NE(held, untouched) << c.name << ": the held click must act";

        fresh_game(c.phase);
        // Frame 1 only parks the pointer at 0, 0, as the replay does. Flips are compared too
        // because some handlers draw while they act, such as the sweeps of Rally and Shoot.
        play_window({{1, {{WindowEvent::move, 0, 0, 0}}}, {2, c.quick}});
        EXPECT_EQ(state_summary(), held) << c.name;
        EXPECT_EQ(window.flips, held_flips) << c.name;
    }
}

// The empty batch for frame 3 gives the click a second chance to act. Next steps the phase from
// status to movement; a click seen twice would reach rally.
TEST_F(QuickClickTest, AClickArrivingAfterItsHandlerAskedActsInTheNextFrame) {
    // Delivered at the Escape test before frame 2, it is seen by frame 2's handlers; one
    // arriving while the frame runs is the same to them in frame 3.
    fresh_game(phase_status);
    play_window({{2, quick_click(0, 244, 751)}, {3, {}}});
    EXPECT_EQ(phase, phase_movement);
    EXPECT_EQ(window.frames, 3);
}

// Each of the three sleeps records box 1 before it delivers its event, so even the last record,
// taken just before the release, must be 0. Frame 2 brings no events: a second toggle there would
// switch the box off again.
TEST_F(QuickClickTest, AHeldButtonIsWaitedForAndActsOnItsRelease) {
    fresh_game(phase_movement);
    play_window({{1, {{WindowEvent::down, 0, 30, 700}}}, {2, {}}},
                {{{WindowEvent::move, 0, 32, 701}},
                 {{WindowEvent::move, 0, 34, 702}},
                 {{WindowEvent::up, 0, 34, 702}}});
    EXPECT_EQ(window.waits_slept, 3u) << "one sleep for each event, no spinning";
    EXPECT_EQ(window.box_seen_while_held, (std::vector<int32_t>{0, 0, 0}))
        << "nothing acts while the button is held";
    EXPECT_EQ(own_layer_pick[1], 1) << "the box acts once, on the release";
    EXPECT_EQ(window.frames, 2);
    EXPECT_EQ(window.flips, 2) << "nothing is drawn while held";
}

// The click on own box 3 is delivered before frame 2's Escape test, but the quit makes that test
// end the game, so no handler gets to see it and the box stays 0.
TEST_F(QuickClickTest, AQuitRequestDuringAWaitEndsItAndTheGame) {
    fresh_game(phase_status);
    play_window({{1, {{WindowEvent::down, 0, 244, 751}}}, {2, quick_click(0, 140, 700)}},
                {{{WindowEvent::quit}}});
    EXPECT_EQ(window.waits_slept, 1u);
    EXPECT_EQ(phase, phase_movement) << "the waiting handler acts, as on a release";
    EXPECT_EQ(window.frames, 1) << "the next Escape test ends the game";
    EXPECT_EQ(own_layer_pick[3], 0);
}

TEST_F(QuickClickTest, AClickWhileTheGameIsBusyIsDropped) {
    // The button that starts the busy work gets a quick click in frame 2; the other click
    // arrives at the 20th flip, inside the sweep or the turn (each shows more frames than that
    // on the shipped battle). The game must go on as if that click had never been made.
    struct Case {
        const char* name;
        int32_t phase;
        int x, y;     // the button that starts it
        Batch busy;   // taken in at the 20th flip
        Batch after;  // taken in before frame 3
    };
    const Batch press_next = {{WindowEvent::down, 0, 244, 751}};
    const Batch release_next = {{WindowEvent::up, 0, 244, 751}};
    const Case cases[] = {
        {"Next during the Rally sweep", phase_rally, 82, 751, quick_click(0, 244, 751), {}},
        {"Rally during its sweep", phase_rally, 82, 751, quick_click(0, 82, 751), {}},
        {"a hex during the Rally sweep", phase_rally, 82, 751, quick_click(0, 560, 300), {}},
        {"a right click during the Rally sweep",
         phase_rally,
         82,
         751,
         quick_click(1, 560, 300),
         {}},
        {"Next pressed in the Rally sweep, let go after it", phase_rally, 82, 751, press_next,
         release_next},
        {"Next during the Fire sweep", phase_fire, 136, 751, quick_click(0, 244, 751), {}},
        {"Next during the computer's turn", phase_fight, 298, 751, quick_click(0, 244, 751), {}},
        {"a box during the computer's turn", phase_fight, 298, 751, quick_click(0, 30, 700), {}},
    };
    for (const Case& c : cases) {
        const std::string start = std::to_string(c.x) + " " + std::to_string(c.y);
        fresh_game(c.phase);
        play("1 move 0 0\n2 left " + start + "\n3 move 0 0\n4 move 0 0\n");
        const std::string held = state_summary();
        const long held_flips = headless_flip_count();
        ASSERT_GT(held_flips, 30) << c.name << ": the click must start busy work";

        fresh_game(c.phase);
        play_window({{1, {{WindowEvent::move, 0, 0, 0}}},
                     {2, quick_click(0, c.x, c.y)},
                     {3, c.after},
                     {4, {}}},
                    {}, {{20, c.busy}});
        EXPECT_EQ(state_summary(), held) << c.name;
        EXPECT_EQ(window.flips, held_flips) << c.name;
    }
}

TEST_F(QuickClickTest, AClickTakenInAtTheFlipOfAnOrdinaryFrameActsInTheNextFrame) {
    // The flip ending frame 1 is followed by the Escape test: the game was not busy.
    fresh_game(phase_status);
    play("1 move 0 0\n2 left 244 751\n3 move 0 0\n");
    const std::string held = state_summary();

    fresh_game(phase_status);
    play_window({{1, {}}, {3, {}}}, {}, {{1, quick_click(0, 244, 751)}});
    EXPECT_EQ(state_summary(), held);
    EXPECT_EQ(phase, phase_movement);
}

TEST_F(QuickClickTest, AQuitRequestDuringTheComputersTurnEndsItAtTheNextFrame) {
    fresh_game(phase_fight);
    play_window({{1, {}}, {2, quick_click(0, 298, 751)}, {3, {}}}, {},
                {{20, {{WindowEvent::quit}}}});
    EXPECT_EQ(window.flips, 20) << "the frame it came with is the last";
    EXPECT_EQ(window.frames, 2);
    EXPECT_EQ(phase, phase_movement) << "the turn was in its first phase";
    EXPECT_EQ(turn_count, 0);
}

}  // namespace
