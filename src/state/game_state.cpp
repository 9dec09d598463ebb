/*
 * Puts the shared globals back to their start values and tidies the boards in place between steps
 * of play. The sweeps over hexes start at column 1 and row 1, while create_boards wipes the whole
 * arrays, cells outside the board included.
 */
#include "state/game_state.h"

#include <cstring>

void create_boards() {
    std::memset(unit_board, 0, sizeof unit_board);
    std::memset(acted_board, 0, sizeof acted_board);
}

void reset_game_state() {
    create_boards();
    sel_x = 4;
    sel_y = 3;
    target_x = 15;
    target_y = 2;
    for (int layer = 0; layer <= stack_layers; ++layer) {
        own_layer_pick[layer] = 0;
        target_layer_pick[layer] = 0;
    }
    sel_px = sel_py = target_px = target_py = 0;
    phase = phase_status;
    turn_count = 0;
    fired_this_turn = 0;
    interacted = 0;
    move_button_lit = shoot_button_lit = fight_button_lit = rally_button_lit = 0;
    dice_roll = 0;
    strike_count = 0;
}

void compact_stacks() {
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            int32_t* stack = unit_board[column][row];
            for (int layer = 1; layer < stack_layers; ++layer) {
                // A hole moves up as the pass climbs, so {0, 5, 6} becomes {5, 6, 0}; across two
                // holes a unit drops just one layer, {0, 0, 5} to {0, 5, 0}.
                if (stack[layer] == 0 && stack[layer + 1] > 0) {
                    stack[layer] = stack[layer + 1];
                    stack[layer + 1] = 0;
                }
            }
        }
    }
}

void clear_acted_flags() {
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            acted_flag(column, row) = 0;
        }
    }
}

void toggle_flag(int32_t& flag) {
    // Expects 0 or 1: 0 becomes 1, and 1 passes through 2 back to 0.
    flag += 1;
    if (flag == 2) {
        flag = 0;
    }
}
