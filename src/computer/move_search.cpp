#include "computer/move_search.h"

#include <array>

#include "computer/search_windows.h"
#include "display/display_reset.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

namespace {

// For each roll 1..20, the flags it clears (0 pads a row). Flags 1 and 2 are set again
// afterwards, so the first two layers of a stack always move.
constexpr std::array<std::array<int, 3>, 20> layer_pick_table = {{
    {1, 0, 0},  // 1
    {2, 4, 0},  // 2
    {5, 6, 0},  // 3
    {3, 0, 0},  // 4
    {1, 0, 0},  // 5
    {6, 7, 8},  // 6
    {2, 4, 6},  // 7
    {2, 3, 8},  // 8
    {1, 2, 3},  // 9
    {3, 6, 8},  // 10
    {2, 5, 7},  // 11
    {1, 2, 5},  // 12
    {1, 3, 6},  // 13
    {1, 4, 7},  // 14
    {2, 4, 0},  // 15
    {0, 0, 0},  // 16
    {0, 0, 0},  // 17
    {0, 0, 0},  // 18
    {0, 0, 0},  // 19
    {0, 0, 0},  // 20
}};

CellWindow ai_pick_window;
CellWindow ai_sweep_window;

// Codes above 50 (a routed player unit or any computer unit) are drawn again.
constexpr int32_t redraw_above = routed_band;

void run_pick_slot(int layer, Cell unit) {
    for (;;) {
        ++ai_fail_count;
        if (ai_fail_count > ai_fail_cap) {
            break;  // the standing pick is tested again, without a draw
        }
        ai_pick_x = random_int(ai_pick_window.column_low, ai_pick_window.column_high);
        ai_pick_y = random_int(ai_pick_window.row_low, ai_pick_window.row_high);
        if (unit_board[ai_pick_x][ai_pick_y][layer] <= redraw_above) {
            break;
        }
    }
    if (is_good_order(unit_board[ai_pick_x][ai_pick_y][layer])) {
        ai_fail_count = 0;
        const Cell target = step_towards_find(unit, {ai_pick_x, ai_pick_y});
        sel_x = unit.column;
        sel_y = unit.row;
        target_x = target.column;
        target_y = target.row;
    }
}

}  // namespace

void reset_computer() {
    ai_pick_x = 0;
    ai_pick_y = 0;
    ai_fail_count = 0;
    ai_pick_window = {};
    ai_sweep_window = {};
    reset_display();
}

void roll_layer_picks() {
    for (int layer = 1; layer <= stack_layers; ++layer) {
        own_layer_pick[layer] = 1;
    }
    dice_roll = random_int(1, 20);
    for (int flag : layer_pick_table[dice_roll - 1]) {
        if (flag != 0) {
            own_layer_pick[flag] = 0;
        }
    }
    own_layer_pick[1] = 1;
    own_layer_pick[2] = 1;
    // This draw decides nothing, but every later die depends on it.
    random_int(1, 2);
}

void search_move_target() {
    const Cell unit{sel_x, sel_y};
    for (int radius = 1; radius <= search_radii; ++radius) {
        ai_pick_window = pick_window(unit.column, unit.row, radius);
        ai_sweep_window = sweep_window(ai_pick_x, ai_pick_y, radius);
        const int32_t slots = window_cells(ai_sweep_window);
        for (int32_t n = 0; n < slots; ++n) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                run_pick_slot(layer, unit);
            }
        }
        for (int32_t n = 0; n < slots; ++n) {
            for (int layer = stack_layers; layer >= 1; --layer) {
                run_pick_slot(layer, unit);
            }
        }
    }
}
