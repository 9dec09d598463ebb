#include "display/units.h"

#include <algorithm>

#include "display/unit_pictures.h"
#include "platform/drawing.h"
#include "state/game_state.h"
#include "state/layout.h"

namespace {

void draw_hex_units(const int32_t* stack) {
    // Most hexes are empty, and no picture shows code 0: the frame drawn 60 times a second
    // need not walk the table for them.
    if (std::all_of(stack + 1, stack + 1 + stack_layers, [](int32_t code) { return code == 0; })) {
        return;
    }
    // The table's row decides which picture lies on top, the layer only within a row.
    for (const UnitPictureRow& row : unit_picture_table) {
        for (int layer = 1; layer <= stack_layers; ++layer) {
            const int x = unit_px + stack_dx + stack_layer_step * layer;
            const int y = unit_py + stack_dy + stack_layer_step * layer;
            if (stack[layer] == row.player_code) {
                draw_image(*row.player_picture, x, y, 0);
            }
            if (stack[layer] == row.computer_code) {
                draw_image(*row.computer_picture, x, y, 0);
            }
        }
    }
}

void draw_strip_slot(int column, int row, int layer, int strip_x) {
    // Without this test, a selection or target off the board would index outside unit_board.
    if (!is_board_cell(column, row)) {
        return;
    }
    const int32_t* picture = unit_picture(unit_board[column][row][layer]);
    if (picture != nullptr) {
        draw_image(*picture, strip_x + slot_width * (layer - 1), strip_y, 0);
    }
}

}  // namespace

void draw_map_units() {
    unit_px = 0;
    unit_py = 0;
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            unit_px = hex_origin_x(column);
            unit_py = hex_origin_y(column, row);
            draw_hex_units(unit_board[column][row]);
        }
    }
}

void draw_stack_strips() {
    for (int layer = 1; layer <= stack_layers; ++layer) {
        draw_strip_slot(sel_x, sel_y, layer, left_strip_x);
        draw_strip_slot(target_x, target_y, layer, right_strip_x);
    }
}
