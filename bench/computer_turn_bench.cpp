// The computer's turn on a battle of 60 units: on the headless backend as fast as it draws,
// and with a real 60 Hz pacer after every flip, as the player sees it; and the move search
// alone, which runs between two frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

#include "computer/computer_turn.h"
#include "computer/move_search.h"
#include "display/images.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/presentation/pacer.h"
#include "platform/random.h"
#include "shell/picture_loads.h"
#include "state/game_state.h"

namespace {

// Any fixed state will do: every iteration plays the same dice on the same board.
constexpr int32_t bench_dice_state = 20251221;

// The game's own pictures where the build has drawn them, so that frames cost what they do
// in play; without them the handles stay 0 and frames draw only lines and text.
bool load_game_pictures() {
    static bool loaded = [] {
        char previous[4096];
        if (getcwd(previous, sizeof previous) == nullptr || chdir(GAME_DIR) != 0) {
            return false;
        }
        load_interface_pictures();
        load_unit_pictures();
        const bool ok = chdir(previous) == 0;
        return ok && img_bakboard != 0;
    }();
    return loaded;
}

// 30 units a side, two to a hex, seven columns apart.
void set_up_battle() {
    reset_game_state();
    const int32_t codes[] = {1, 3, 4, 5, 13, 14, 15, 2, 3, 4};
    int next = 0;
    for (int column = 3; column <= 5; ++column) {
        for (int row = 2; row <= 6; ++row) {
            unit_board[column][row][1] = codes[next++ % 10];
            unit_board[column][row][2] = codes[next++ % 10];
        }
    }
    for (int column = 12; column <= 14; ++column) {
        for (int row = 4; row <= 8; ++row) {
            unit_board[column][row][1] = codes[next++ % 10] + 100;
            unit_board[column][row][2] = codes[next++ % 10] + 100;
        }
    }
    phase = phase_fight;
    interacted = 1;
    ai_pick_x = 0;
    ai_pick_y = 0;
    ai_fail_count = 0;
    set_random_state(bench_dice_state);
}

// The turn's drawing and thinking alone: frames are drawn and counted but never wait.
void computer_turn_headless(benchmark::State& state) {
    use_headless_backend({});
    const bool pictures = load_game_pictures();
    long flips = 0;
    for (auto _ : state) {
        state.PauseTiming();
        set_up_battle();
        const long flips_before = headless_flip_count();
        state.ResumeTiming();
        computer_turn();
        flips = headless_flip_count() - flips_before;
    }
    state.counters["frames"] = static_cast<double>(flips);
    state.counters["pictures"] = pictures ? 1 : 0;
}
BENCHMARK(computer_turn_headless)->Unit(benchmark::kMillisecond);

Pacer* turn_pacer = nullptr;

// The headless backend whose every flip then waits for the game's 60 Hz pacer.
void paced_present(int sync) {
    headless_backend().present(sync);
    turn_pacer->wait();
}

// The turn as long as the player watches it: wall time with the real pacer, which a display
// without vertical sync relies on. fps is the pace the turn kept.
void computer_turn_paced(benchmark::State& state) {
    use_headless_backend({});
    load_game_pictures();
    Backend paced = headless_backend();
    paced.present = paced_present;
    install_backend(paced);
    long flips = 0;
    double seconds = 0;
    for (auto _ : state) {
        set_up_battle();
        Pacer pacer(display_period);
        turn_pacer = &pacer;
        const long flips_before = headless_flip_count();
        const auto started = std::chrono::steady_clock::now();
        computer_turn();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        flips = headless_flip_count() - flips_before;
        turn_pacer = nullptr;
    }
    install_backend(headless_backend());
    state.counters["frames"] = static_cast<double>(flips);
    // The first flip does not wait: a turn of n frames lasts n - 1 periods.
    state.counters["fps"] = seconds > 0 ? static_cast<double>(flips - 1) / seconds : 0;
}
BENCHMARK(computer_turn_paced)->UseRealTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// One search for the first computer unit the sweep reaches, as at the start of a turn.
void move_search_battle_board(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        set_up_battle();
        sel_x = target_x = 12;
        sel_y = target_y = 4;
        state.ResumeTiming();
        search_move_target();
        benchmark::DoNotOptimize(target_x);
    }
}
BENCHMARK(move_search_battle_board)->Unit(benchmark::kMicrosecond);

// A lone computer unit on an empty board: nothing to find.
void move_search_nothing_to_find(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        reset_game_state();
        unit_board[9][5][1] = 105;
        sel_x = target_x = 9;
        sel_y = target_y = 5;
        ai_pick_x = 9;
        ai_pick_y = 5;
        ai_fail_count = 0;
        set_random_state(bench_dice_state);
        state.ResumeTiming();
        search_move_target();
        benchmark::DoNotOptimize(ai_fail_count);
    }
    state.counters["count"] = ai_fail_count;
}
BENCHMARK(move_search_nothing_to_find)->Unit(benchmark::kMicrosecond);

// Every layer of every cell, hex or not, holds `code`; the search starts from the middle.
void set_up_full_search(int code) {
    reset_game_state();
    for (int column = 0; column < board_array_columns; ++column) {
        for (int row = 0; row < board_array_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                unit_board[column][row][layer] = code;
            }
        }
    }
    sel_x = target_x = 9;
    sel_y = target_y = 5;
    ai_pick_x = 9;
    ai_pick_y = 5;
    ai_fail_count = 0;
    set_random_state(bench_dice_state);
}

// Every slot draws and finds: a player unit in every layer of every cell.
void move_search_every_slot_finds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        set_up_full_search(25);
        state.ResumeTiming();
        search_move_target();
        benchmark::DoNotOptimize(target_x);
    }
}
BENCHMARK(move_search_every_slot_finds)->Unit(benchmark::kMicrosecond);

// The longest search there is: every layer of every cell holds a code above 50, so every
// pick is drawn again until the cap, and nothing is ever found.
void move_search_worst_board(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        set_up_full_search(105);
        state.ResumeTiming();
        search_move_target();
        benchmark::DoNotOptimize(ai_fail_count);
    }
    state.counters["count"] = ai_fail_count;
}
BENCHMARK(move_search_worst_board)->Unit(benchmark::kMicrosecond);

}  // namespace
