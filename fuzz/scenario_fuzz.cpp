// Any bytes at all as the scenario file: the reader must end and stay inside the board.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "scenario/scenario.h"
#include "state/game_state.h"

namespace {

char scratch[] = "/tmp/varnholt-fuzz-XXXXXX";

void remove_scratch_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

// The reader wants files/scenario.txt below the working directory; the folder goes when the
// run ends.
void enter_scratch_folder() {
    static bool entered = false;
    if (entered) {
        return;
    }
    if (mkdtemp(scratch) == nullptr || chdir(scratch) != 0) {
        std::abort();
    }
    std::atexit(remove_scratch_folder);
    std::filesystem::create_directory("files");
    entered = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enter_scratch_folder();
    std::FILE* file = std::fopen("files/scenario.txt", "wb");
    if (file == nullptr) {
        std::abort();
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    reset_game_state();
    load_scenario();
    for (int c = 0; c < board_array_columns; ++c) {
        for (int r = 0; r < board_array_rows; ++r) {
            for (int l = 0; l < board_array_layers; ++l) {
                const int32_t code = unit_board[c][r][l];
                if (code < 0 || code > 199 || (code != 0 && l > stack_layers)) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
