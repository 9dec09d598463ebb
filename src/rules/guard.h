#pragma once
#include "state/game_state.h"

// Fire, fight and rally act only in a selected hex of the board that has not acted in this
// phase. The bounds come first, so that the flag is read only where the boards hold one.
inline bool selected_hex_may_act() {
    if (!is_board_cell(sel_x, sel_y)) {
        return false;
    }
    return acted_flag(sel_x, sel_y) != 1;
}
