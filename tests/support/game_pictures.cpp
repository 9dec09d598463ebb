/*
 * Brings the game's globals into two known positions for drawing: the shipped battle, and a board
 * filled to its limit. The first is built from nothing, while the second only overwrites units,
 * acted marks and layer picks, so the pictures must be loaded before it is drawn.
 */
#include "support/game_pictures.h"

#include <unistd.h>

#include "display/images.h"
#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "scenario/scenario.h"
#include "shell/picture_loads.h"
#include "state/game_state.h"

namespace {

// The first hex, column by column, whose bottom layer holds a unit of the side.
bool find_stack(bool computer, int32_t& column, int32_t& row) {
    for (int c = 1; c <= board_columns; ++c) {
        for (int r = 1; r <= board_rows; ++r) {
            const int32_t code = unit_board[c][r][1];
            // Empty cells are ruled out first, since 0 is not above 100 and would pass as the
            // player's.
            if (code != 0 && (code > 100) == computer) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool start_shipped_battle() {
    use_headless_backend({});
    reset_pictures();
    reset_game_state();
    char previous[4096];
    // The loads use paths relative to the working folder, so the old one is kept and restored
    // afterwards.
    if (getcwd(previous, sizeof previous) == nullptr || chdir(GAME_DIR) != 0) {
        return false;
    }
    load_interface_pictures();
    load_unit_pictures();
    load_scenario();
    const bool back = chdir(previous) == 0;
    find_stack(false, sel_x, sel_y);
    find_stack(true, target_x, target_y);
    interacted = 1;
    return back && img_bakboard != 0;
}

void fill_every_hex() {
    const int32_t codes[stack_layers] = {1, 21, 3, 103, 124, 55, 151, 185};
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                // Layers count from 1, the array from 0: layer 8 gets codes[7], 185.
                unit_board[column][row][layer] = codes[layer - 1];
            }
            acted_flag(column, row) = (column + row) % 2;
        }
    }
    for (int layer = 1; layer <= stack_layers; ++layer) {
        own_layer_pick[layer] = 1;
        target_layer_pick[layer] = 1;
    }
}
