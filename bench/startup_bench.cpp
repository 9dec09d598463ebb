// Start-up's 85 picture loads from the game folder the build has drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "display/images.h"
#include "platform/pictures/picture.h"
#include "shell/picture_loads.h"

namespace {

void startup_picture_loads(benchmark::State& state) {
    char previous[4096];
    // The load paths are relative to the game folder, so the process moves there and keeps the old
    // directory to return to.
    if (getcwd(previous, sizeof previous) == nullptr || chdir(GAME_DIR) != 0) {
        state.SkipWithError("no game folder");
        return;
    }
    for (auto _ : state) {
        // Runs inside the timed loop, so its cost counts in each pass.
        reset_pictures();
        load_interface_pictures();
        load_unit_pictures();
        benchmark::DoNotOptimize(img_unit_185);
    }
    // Loads 1 and 85, the two ends of the load order.
    if (img_bakboard == 0 || img_unit_185 == 0) {
        state.SkipWithError("the game's pictures are missing");
    }
    reset_pictures();
    if (chdir(previous) != 0) {
        state.SkipWithError("cannot go back");
    }
}
BENCHMARK(startup_picture_loads)->Unit(benchmark::kMillisecond);

}  // namespace
