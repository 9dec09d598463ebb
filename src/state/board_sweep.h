#pragma once
#include "state/game_state.h"

// Visits layers 1..8 of every board hex: columns 1..17 outermost, then rows, then layers.
template <typename Visit>
void for_each_stack_layer(Visit visit) {
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                visit(unit_board[column][row][layer]);
            }
        }
    }
}
