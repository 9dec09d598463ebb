#include "shell/mouse_to_hex.h"

#include "platform/platform.h"
#include "state/game_state.h"

namespace {

// Strict bounds: lower < value < upper.
struct Band {
    int lower, upper;
    constexpr bool contains(int value) const { return lower < value && value < upper; }
};

// Column 1 reaches two pixels further left than the rule of the other columns.
constexpr Band column_bands[board_columns + 1] = {
    {0, 0},     {17, 59},   {77, 117},  {135, 175}, {193, 233}, {251, 291},
    {309, 349}, {367, 407}, {425, 465}, {483, 523}, {541, 581}, {599, 639},
    {657, 697}, {715, 755}, {773, 813}, {831, 871}, {889, 929}, {947, 987},
};

// The bands of neighbouring rows overlap; the higher row wins, since the rows are tested in
// ascending order and each match overwrites the last.
constexpr Band odd_row_bands[board_rows + 1] = {
    {0, 0},     {0, 67},    {64, 133},  {128, 199}, {192, 265}, {256, 331},
    {320, 397}, {384, 463}, {448, 529}, {512, 595}, {576, 643},
};
constexpr Band even_row_bands[board_rows + 1] = {
    {0, 0},     {33, 100},  {97, 166},  {161, 232}, {225, 298}, {289, 364},
    {353, 430}, {417, 496}, {481, 562}, {545, 628}, {609, 643},
};

// A coordinate whose band search finds nothing keeps its value, so a pick never leaves the
// board; the row table is chosen by the column as it stands after the column search.
void pick_hex(int32_t& column, int32_t& row) {
    const int x = mouse_x();
    const int y = mouse_y();
    pick_column = 0;
    for (int c = 1; c <= board_columns; ++c) {
        if (column_bands[c].contains(x)) {
            pick_column = c;
        }
    }
    if (pick_column > 0) {
        column = pick_column;
    }
    if (!is_board_column(column)) {
        return;
    }
    const Band* row_bands = column % 2 == 1 ? odd_row_bands : even_row_bands;
    for (int r = 1; r <= board_rows; ++r) {
        if (row_bands[r].contains(y)) {
            row = r;
        }
    }
}

}  // namespace

void pick_selected_hex() {
    pick_hex(sel_x, sel_y);
}

void pick_target_hex() {
    pick_hex(target_x, target_y);
}
