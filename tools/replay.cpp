// Plays the real start-up and main loop on the headless backend, fed by an input script,
// and prints the whole game state when the loop ends.
//
//     replay GAME_DIR SCRIPT [--screenshot FILE.png]
#include <cstdio>
#include <filesystem>
#include <string>

#include "computer/move_search.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "platform/raster/frame_png.h"
#include "platform/raster/raster.h"
#include "platform/text_file.h"
#include "shell/game_main.h"
#include "state/game_state.h"

namespace {

// Covers every failure found before the game starts: bad arguments, an unreadable or unparsable
// script, a folder that can't be entered. A screenshot that fails after the run returns 1 instead,
// so a caller can tell the two apart.
constexpr int exit_usage = 2;

int usage(const std::string& problem) {
    std::fprintf(stderr, "replay: %s\nusage: replay GAME_DIR SCRIPT [--screenshot FILE.png]\n",
                 problem.c_str());
    return exit_usage;
}

// Layers count from 1, so flags needs at least stack_layers + 1 entries and entry 0 is skipped.
// Flags of 1, 0, 1 in layers 1 to 3 start the string with 101; a value other than 1 prints as 0.
std::string flag_digits(const int32_t* flags) {
    std::string digits;
    for (int layer = 1; layer <= stack_layers; ++layer) {
        digits += flags[layer] == 1 ? '1' : '0';
    }
    return digits;
}

// Line order is fixed and the boards are scanned by column, then row, so equal states print equal
// text and two dumps can be compared line by line.
void print_dump() {
    std::printf("frames %ld\n", headless_frame_count());
    std::printf("flips %ld\n", headless_flip_count());
    std::printf("rng %d\n", random_state());
    std::printf("phase %d\n", phase);
    std::printf("turn_count %d\n", turn_count);
    std::printf("interacted %d\n", interacted);
    std::printf("fired_this_turn %d\n", fired_this_turn);
    std::printf("lit %d %d %d %d\n", move_button_lit, shoot_button_lit, fight_button_lit,
                rally_button_lit);
    std::printf("sel %d %d\n", sel_x, sel_y);
    std::printf("target %d %d\n", target_x, target_y);
    std::printf("px %d %d %d %d\n", sel_px, sel_py, target_px, target_py);
    std::printf("own_picks %s\n", flag_digits(own_layer_pick).c_str());
    std::printf("target_picks %s\n", flag_digits(target_layer_pick).c_str());
    std::printf("ai %d %d %d\n", ai_pick_x, ai_pick_y, ai_fail_count);
    for (int column = 0; column < board_array_columns; ++column) {
        for (int row = 0; row < board_array_rows; ++row) {
            for (int layer = 0; layer < board_array_layers; ++layer) {
                const int32_t code = unit_board[column][row][layer];
                if (code != 0) {
                    std::printf("unit %d %d %d %d\n", column, row, layer, code);
                }
            }
        }
    }
    for (int column = 0; column < board_array_columns; ++column) {
        for (int row = 0; row < board_array_rows; ++row) {
            // Only layer 1 is consulted, so a square gives at most one acted line.
            if (acted_board[column][row][1] == 1) {
                std::printf("acted %d %d\n", column, row);
            }
        }
    }
    std::printf("end\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool with_screenshot = argc == 5 && std::string(argv[3]) == "--screenshot";
    if (argc != 3 && !with_screenshot) {
        return usage("expected a game folder and a script");
    }
    const std::string game_dir = argv[1];
    const std::string script_path = argv[2];

    // The script and the screenshot are named from where replay was started, not from the
    // game folder. The script is read as the game reads its files: only a regular file, never
    // waiting on a FIFO, at most as much as a text file, and a backslash in its path separates
    // folders. Its lines are the script format's own, not the scenario reader's: a zero byte or
    // a stray carriage return is reported with its line instead of ending or joining one, so
    // the bytes are kept whole.
    std::string text;
    if (!read_whole_file(script_path, max_text_file_bytes, text)) {
        std::fprintf(stderr, "replay: %s: cannot read the script\n", script_path.c_str());
        return exit_usage;
    }
    InputScript script;
    std::string error;
    if (!parse_input_script(text, script, error)) {
        std::fprintf(stderr, "replay: %s: %s\n", script_path.c_str(), error.c_str());
        return exit_usage;
    }
    std::filesystem::path screenshot;
    std::error_code fs_error;
    if (with_screenshot) {
        screenshot = std::filesystem::absolute(argv[4], fs_error);
        if (fs_error) {
            return usage("bad screenshot path " + std::string(argv[4]));
        }
    }
    std::filesystem::current_path(game_dir, fs_error);
    if (fs_error) {
        return usage("cannot enter the game folder " + game_dir);
    }

    use_headless_backend(script);
    start_up();
    run_main_loop();
    print_dump();

    if (with_screenshot && !save_frame_png(screenshot.string(), presented_pixels())) {
        std::fprintf(stderr, "replay: %s: cannot write the screenshot\n", argv[4]);
        return 1;
    }
    return 0;
}
