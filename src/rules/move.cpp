#include "rules/move.h"

#include "rules/adjacent.h"

#include "state/game_state.h"
#include "state/unit_codes.h"

namespace {

// Where a unit lands on a stack that may have gaps: on the highest unit that has an empty
// layer above it, else on the bottom layer if that is free. 0 when the stack takes nothing.
int landing_layer(const int32_t* stack) {
    for (int layer = stack_layers; layer >= 2; --layer) {
        if (stack[layer] == 0 && stack[layer - 1] > 0) {
            return layer;
        }
    }
    return stack[1] == 0 ? 1 : 0;
}

}  // namespace

void move_picked_units() {
    // Cells, not hexes: the selection is always a board hex, but the target can sit one cell
    // below it (column 0 or row 0), which the board arrays still hold.
    if (!is_board_cell(sel_x, sel_y) || !is_board_cell(target_x, target_y)) {
        return;
    }
    if (!hex_adjacent()) {
        return;
    }
    if (target_x != sel_x || target_y != sel_y) {
        int32_t* source = unit_board[sel_x][sel_y];
        int32_t* target = unit_board[target_x][target_y];
        for (int layer = 1; layer <= stack_layers; ++layer) {
            if (own_layer_pick[layer] != 1 || !is_fresh(source[layer])) {
                continue;
            }
            const int landing = landing_layer(target);
            if (landing == 0) {
                continue;
            }
            target[landing] = source[layer] + moved_band;
            source[layer] = 0;
        }
    }
    compact_stacks();
}
