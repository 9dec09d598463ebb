// Any bytes at all as the scenario file: the reader must end and stay inside the board.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "scenario/scenario.h"
#include "state/game_state.h"

namespace {

void enter_scratch_folder() {
    static bool entered = false;
    if (entered) {
        return;
    }
    char pattern[] = "/tmp/varnholt-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) {
        std::abort();
    }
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
