#pragma once
// The state the whole game shares. It is global and never saved: there is no new game and no
// restart. Tests, which play many games in one process, put every global of the game back
// with reset_game (shell/game_main.h); each module resets its own, and the reset of a folder
// also resets the folders it builds on, down to reset_game_state here.
#include <cstdint>

#include "state/board.h"

using Board = int32_t[board_array_columns][board_array_rows][board_array_layers];

enum Phase : int32_t {
    phase_status = 0,
    phase_movement = 1,
    phase_rally = 2,
    phase_fire = 3,
    phase_fight = 4,
    phase_won = 5,
    phase_lost = 6,
};

inline Board unit_board;
// Only layer 1 is used: the hex's acted flag.
inline Board acted_board;

inline int32_t& acted_flag(int column, int row) {
    return acted_board[column][row][1];
}

inline int32_t sel_x = 4;
inline int32_t sel_y = 3;
inline int32_t target_x = 15;
inline int32_t target_y = 2;

// Indexed by layer 1..8; element 0 is unused.
inline int32_t own_layer_pick[stack_layers + 1];
inline int32_t target_layer_pick[stack_layers + 1];

// Pixel origins of the two hexes as last drawn; only the screen drawing writes them.
inline int32_t sel_px = 0;
inline int32_t sel_py = 0;
inline int32_t target_px = 0;
inline int32_t target_py = 0;

inline int32_t phase = phase_status;
inline int32_t turn_count = 0;
inline int32_t fired_this_turn = 0;
inline int32_t interacted = 0;

inline int32_t move_button_lit = 0;
inline int32_t shoot_button_lit = 0;
inline int32_t fight_button_lit = 0;
inline int32_t rally_button_lit = 0;

// Working values of the rules: each operation sets them before reading them.
inline int32_t dice_roll = 0;
inline int32_t strike_count = 0;

// Start-up creates the two boards, all zero.
void create_boards();

// Puts every value of this header back to its start value.
void reset_game_state();

// One ascending packing pass over every board hex.
void compact_stacks();
void clear_acted_flags();
void toggle_flag(int32_t& flag);
