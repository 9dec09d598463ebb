#pragma once
// Where a hex lies on the screen, and which cells the two boards hold.
#include "state/game_state.h"

constexpr int hex_width = 58;
constexpr int hex_height = 64;
// Even columns stand half a hex lower.
constexpr int even_column_drop = 32;
constexpr int hex_centre_dx = 38;
constexpr int hex_centre_dy = 33;

constexpr int hex_origin_x(int column) {
    return hex_width * (column - 1);
}
constexpr int hex_origin_y(int column, int row) {
    return hex_height * (row - 1) + (column % 2 == 0 ? even_column_drop : 0);
}
