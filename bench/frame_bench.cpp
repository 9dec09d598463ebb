// What one frame of the game costs on the headless backend, in plain frame copies: the frame
// as the main loop makes it (the Escape test, the clear, draw_screen, the strips, the mouse
// handlers, flip_screen, the check for a changed frame) and as the computer's turn makes it,
// with the game's own pictures, against one 1024 x 768 x 4 memcpy. memcpy_frame runs first so that
// every whole_frame benchmark can report its time in memcpy_frames, read from the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "display/redraw_frame.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/raster/raster.h"
#include "shell/game_main.h"
#include "state/game_state.h"
#include "support/game_pictures.h"

namespace {

double memcpy_frame_seconds = 0;

double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One copy of a whole 1024 x 768 frame of 32-bit pixels: the unit the frames are counted in.
void memcpy_frame(benchmark::State& state) {
    std::vector<uint32_t> from(screen_width * screen_height, 0xFF000000u);
    std::vector<uint32_t> to(screen_width * screen_height);
    const double started = thread_seconds();
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    memcpy_frame_seconds = (thread_seconds() - started) / static_cast<double>(state.iterations());
}
BENCHMARK(memcpy_frame)->Unit(benchmark::kMicrosecond);

// The frame that opens the Escape test and ends with the question the real backend asks
// before it uploads a frame: whether it changed. Only the upload and the window are left out.
template <typename Frame>
void frames(benchmark::State& state, Frame frame) {
    // The replay ends at its last event: one far off keeps the frames coming.
    use_headless_backend({ScriptEvent{.frame = 1L << 40, .x = 500, .y = 300}});
    scenario_pending = 0;
    const double started = thread_seconds();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(presented_changed_areas().size());
        benchmark::DoNotOptimize(presented_pixels());
        benchmark::ClobberMemory();
    }
    const double seconds = (thread_seconds() - started) / static_cast<double>(state.iterations());
    if (memcpy_frame_seconds > 0) {
        state.counters["memcpy_frames"] = seconds / memcpy_frame_seconds;
    }
}

// The main loop's frame with nothing moving: the title screen, or a player who thinks. Every
// frame draws what the one before drew.
void idle_frames(benchmark::State& state) {
    frames(state, [] {
        key_hit(27);
        run_frame();
    });
}

// The computer's turn: each step draws over the last frame without a clear, and each frame
// differs from the one before (here the selection moves between two hexes; in the game the
// units move, fire and fight).
void turn_frames(benchmark::State& state) {
    const int32_t columns[2] = {sel_x, target_x};
    const int32_t rows[2] = {sel_y, target_y};
    int step = 0;
    frames(state, [&] {
        sel_x = columns[step % 2];
        sel_y = rows[step % 2];
        ++step;
        redraw_frame();
    });
}

bool start(benchmark::State& state, bool full_board) {
    if (!start_shipped_battle()) {
        state.SkipWithError("the game folder or its pictures are missing");
        return false;
    }
    if (full_board) {
        fill_every_hex();
    }
    return true;
}

// The shipped battle as it stands after start-up, a stack selected and another targeted so
// that both strips are drawn, and the status report shown.
void whole_frame_shipped_battle_idle(benchmark::State& state) {
    if (start(state, false)) {
        idle_frames(state);
    }
}
BENCHMARK(whole_frame_shipped_battle_idle)
    ->Name("whole_frame/shipped_battle/idle")
    ->Unit(benchmark::kMicrosecond);

void whole_frame_shipped_battle_turn(benchmark::State& state) {
    if (start(state, false)) {
        turn_frames(state);
    }
}
BENCHMARK(whole_frame_shipped_battle_turn)
    ->Name("whole_frame/shipped_battle/turn")
    ->Unit(benchmark::kMicrosecond);

// Every hex of the board holding eight units (1,360 counters), every other hex marked as
// acted, every box lit: the most a frame ever draws.
void whole_frame_full_board_idle(benchmark::State& state) {
    if (start(state, true)) {
        idle_frames(state);
    }
}
BENCHMARK(whole_frame_full_board_idle)
    ->Name("whole_frame/full_board/idle")
    ->Unit(benchmark::kMicrosecond);

void whole_frame_full_board_turn(benchmark::State& state) {
    if (start(state, true)) {
        turn_frames(state);
    }
}
BENCHMARK(whole_frame_full_board_turn)
    ->Name("whole_frame/full_board/turn")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
