#pragma once
// The board's coordinates. Columns 1..17 and rows 1..10 are its hexes, layers 1..8 a hex's
// stack. The arrays behind the boards span columns 0..17, rows 0..10 and layers 0..20: column 0
// and row 0 are cells of the arrays though no hexes.
#include <cstdint>

constexpr int board_columns = 17;
constexpr int board_rows = 10;
constexpr int stack_layers = 8;

constexpr int board_array_columns = board_columns + 1;
constexpr int board_array_rows = board_rows + 1;
constexpr int board_array_layers = 21;

struct Cell {
    int32_t column = 0;
    int32_t row = 0;
};

constexpr bool is_board_column(int column) {
    return column >= 1 && column <= board_columns;
}
constexpr bool is_board_row(int row) {
    return row >= 1 && row <= board_rows;
}
constexpr bool is_board_hex(int column, int row) {
    return is_board_column(column) && is_board_row(row);
}
// A cell of the arrays, hex or not; anything beyond has nothing to read.
constexpr bool is_board_cell(int column, int row) {
    return column >= 0 && column < board_array_columns && row >= 0 && row < board_array_rows;
}
