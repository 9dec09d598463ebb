#pragma once
#include "state/game_state.h"

// Fire, fight and rally act only in a selected hex of the board that has not acted in this
// phase. The bounds come first, so that the flag is read only for a hex of the board.
inline bool selected_hex_may_act() {
    if (sel_x > board_columns || sel_y > board_rows) {
        return false;
    }
    return acted_flag(sel_x, sel_y) != 1;
}
