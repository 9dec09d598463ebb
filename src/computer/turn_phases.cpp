#include "computer/turn_phases.h"

#include "computer/move_search.h"
#include "computer/sides.h"
#include "display/redraw_frame.h"
#include "platform/random.h"
#include "rules/fight.h"
#include "rules/fire.h"
#include "rules/move.h"
#include "rules/rally.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

namespace {

// Visits every occupied layer in sweep order. Occupancy is read when the sweep gets there,
// so units that a step has moved or packed are met where they now stand.
template <typename Step>
void for_each_occupied_layer(Step step) {
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                const int32_t code = unit_board[column][row][layer];
                if (code != 0) {
                    step(column, row, code);
                }
            }
        }
    }
}

}  // namespace

void play_movement_phase() {
    clear_acted_flags();
    phase = phase_movement;
    for_each_occupied_layer([](int column, int row, int32_t code) {
        sel_x = column;
        sel_y = row;
        target_x = column;
        target_y = row;
        roll_layer_picks();
        if (is_enemy_good_order(code)) {
            search_move_target();
        }
        // The move rule moves the side of codes 1..99; exchanging makes that the computer.
        swap_sides();
        move_picked_units();
        swap_sides();
        redraw_frame();
    });
}

void play_rally_phase() {
    clear_acted_flags();
    phase = phase_rally;
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            swap_sides();
            sel_x = column;
            sel_y = row;
            rally_hex_acted_on_success();
            swap_sides();
            redraw_frame();
        }
    }
}

void play_fire_phase() {
    for (int layer = 1; layer <= stack_layers; ++layer) {
        own_layer_pick[layer] = 0;
    }
    clear_acted_flags();
    phase = phase_fire;
    for_each_occupied_layer([](int column, int row, int32_t) {
        swap_sides();
        sel_x = column;
        sel_y = row;
        fire_hex();
        swap_sides();
        redraw_frame();
    });
}

void play_fight_phase() {
    clear_acted_flags();
    phase = phase_fight;
    // Both sides strike in a fight, so it runs on the board as it stands.
    for_each_occupied_layer([](int column, int row, int32_t) {
        dice_roll = random_int(1, 10);
        sel_x = column;
        sel_y = row;
        if (dice_roll <= 5) {
            fight_hex_own_first();
        } else {
            fight_hex_enemy_first();
        }
        redraw_frame();
    });
}
