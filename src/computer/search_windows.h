#pragma once
// The pieces of the move search that need no dice: its windows and the direction rule.
#include <cstdint>

#include "state/board.h"

// A block of board cells, bounds inclusive; column 0 and row 0 are cells but no hexes.
struct CellWindow {
    int32_t column_low = 0;
    int32_t column_high = 0;
    int32_t row_low = 0;
    int32_t row_high = 0;
};

constexpr int search_radii = 8;
// Picks drawn since the turn's last find beyond which pick slots stop drawing.
constexpr int32_t ai_fail_cap = 9300;

// Where the picks of one radius are drawn: one column and one row more on the high side.
CellWindow pick_window(int32_t column, int32_t row, int radius);
// The window whose cell count sets how many pick slots a radius has.
CellWindow sweep_window(int32_t column, int32_t row, int radius);
int32_t window_cells(const CellWindow& window);

// The target one step from the unit's hex towards a find.
Cell step_towards_find(Cell unit, Cell find);
