// What one frame of the game costs on the headless backend, in plain frame copies: the frame
// as the main loop makes it (clear, draw_screen, the strips, flip_screen) with the game's own
// pictures, against one 1024 x 768 x 4 memcpy. memcpy_frame runs first so that every
// whole_frame benchmark can report its time in memcpy_frames, read from the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "display/screen.h"
#include "display/units.h"
#include "platform/platform.h"
#include "platform/raster/raster.h"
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

// The main loop's frame, from the clear to the flip.
void whole_frames(benchmark::State& state) {
    const double started = thread_seconds();
    for (auto _ : state) {
        clear_screen();
        draw_screen();
        draw_stack_strips();
        flip_screen(-1);
        benchmark::DoNotOptimize(presented_pixels());
        benchmark::ClobberMemory();
    }
    const double seconds = (thread_seconds() - started) / static_cast<double>(state.iterations());
    if (memcpy_frame_seconds > 0) {
        state.counters["memcpy_frames"] = seconds / memcpy_frame_seconds;
    }
}

// The shipped battle as it stands after start-up, a stack selected and another targeted so
// that both strips are drawn, and the status report shown.
void whole_frame_shipped_battle(benchmark::State& state) {
    if (!start_shipped_battle()) {
        state.SkipWithError("the game folder or its pictures are missing");
        return;
    }
    whole_frames(state);
}
BENCHMARK(whole_frame_shipped_battle)
    ->Name("whole_frame/shipped_battle")
    ->Unit(benchmark::kMicrosecond);

// Every hex of the board holding eight units (1,360 counters), every other hex marked as
// acted, every box lit: the most a frame ever draws.
void whole_frame_full_board(benchmark::State& state) {
    if (!start_shipped_battle()) {
        state.SkipWithError("the game folder or its pictures are missing");
        return;
    }
    fill_every_hex();
    whole_frames(state);
}
BENCHMARK(whole_frame_full_board)->Name("whole_frame/full_board")->Unit(benchmark::kMicrosecond);

}  // namespace
