#include "shell/controls.h"

#include "computer/computer_turn.h"
#include "display/redraw_frame.h"
#include "platform/random.h"
#include "rules/fight.h"
#include "rules/fire.h"
#include "rules/move.h"
#include "rules/rally.h"
#include "shell/end_turn.h"
#include "state/game_state.h"

void move_button() {
    // The number decides nothing, but the draw moves every later die.
    random_int(1, 20);
    move_picked_units();
    toggle_flag(move_button_lit);
    interacted = 1;
}

void shoot_button() {
    player_fire_sweep();
}

void fight_button() {
    // The computer's units strike first on 11 draws of 20.
    const int roll = random_int(1, 20);
    if (roll >= 10) {
        fight_hex_enemy_first();
    } else {
        fight_hex_own_first();
    }
    // A hex is fought at most once per phase, whatever the fight did.
    acted_flag(sel_x, sel_y) = 1;
    toggle_flag(fight_button_lit);
    interacted = 1;
}

void rally_button() {
    player_rally_sweep();
}

void next_button() {
    interacted = 1;
    phase += 1;
    if (phase < phase_won) {
        clear_acted_flags();
    }
    // After the Fight phase, and after a win or a loss, Next stays in the Fight phase.
    if (phase > phase_fight) {
        phase = phase_fight;
    }
}

void end_button() {
    interacted = 1;
    computer_turn();
    // Also when the computer's turn stopped at once because a side had no unit left.
    end_turn_processing();
}

void player_fire_sweep() {
    fire_hex();
    // Once per occupied layer, so that a hex goes on firing until it scores a hit.
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                if (unit_board[column][row][layer] != 0) {
                    sel_y = row;
                    sel_x = column;
                    fire_hex();
                    redraw_frame();
                }
            }
        }
    }
    fired_this_turn = 1;
    toggle_flag(shoot_button_lit);
    interacted = 1;
}

void player_rally_sweep() {
    interacted = 1;
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            sel_x = column;
            sel_y = row;
            rally_hex_acted_always();
            redraw_frame();
        }
    }
    toggle_flag(rally_button_lit);
}
