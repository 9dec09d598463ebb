/*
 * Works out the cell windows of the move search and turns a find into a step of one hex. It keeps
 * no state, and both windows pass through the same clamp.
 */
#include "computer/search_windows.h"

#include "state/game_state.h"

namespace {

// The low bounds stop at 0, not 1, so column 0 and row 0 can be part of a window.
CellWindow clamped(int32_t column_low, int32_t column_high, int32_t row_low, int32_t row_high) {
    CellWindow window{column_low, column_high, row_low, row_high};
    if (window.column_low < 0) {
        window.column_low = 0;
    }
    if (window.column_high > board_columns) {
        window.column_high = board_columns;
    }
    if (window.row_low < 0) {
        window.row_low = 0;
    }
    if (window.row_high > board_rows) {
        window.row_high = board_rows;
    }
    return window;
}

}  // namespace

CellWindow pick_window(int32_t column, int32_t row, int radius) {
    return clamped(column - radius, column + radius + 1, row - radius, row + radius + 1);
}

CellWindow sweep_window(int32_t column, int32_t row, int radius) {
    // Radius 2 alone spans eight rows, not five.
    const int32_t rows_below = radius == 2 ? 3 : radius;
    const int32_t rows_above = radius == 2 ? 4 : radius;
    return clamped(column - radius, column + radius, row - rows_below, row + rows_above);
}

// Bounds are inclusive, hence the added 1: columns 2 to 4 and rows 5 to 8 make 3 * 4 = 12 cells.
int32_t window_cells(const CellWindow& window) {
    return (window.column_high - window.column_low + 1) * (window.row_high - window.row_low + 1);
}

// Moves along one axis only. From (4, 4) a find at (6, 7) first gives (5, 4), then the row test
// replaces it with (4, 5).
Cell step_towards_find(Cell unit, Cell find) {
    // Each test that holds overrides the ones before it, so a find above always wins.
    Cell target = unit;
    if (find.column > unit.column) {
        target = {unit.column + 1, unit.row};
    }
    if (find.row > unit.row) {
        target = {unit.column, unit.row + 1};
    }
    if (find.column < unit.column) {
        target = {unit.column - 1, unit.row};
    }
    if (find.row < unit.row) {
        target = {unit.column, unit.row - 1};
    }
    if (find.column == unit.column && find.row == unit.row) {
        target = unit;
    }
    return target;
}
