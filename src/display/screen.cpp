/*
 * Paints the playing screen from back to front out of the game state: board, zone lines, hexes,
 * panel, hex frames, marks, units, the line from selection to target, and text. Later pictures
 * cover earlier ones, so the order of calls matters. The pixel origins of the selected and target
 * hex are kept between frames.
 */
#include "display/screen.h"

#include "display/images.h"
#include "display/text_block.h"
#include "display/units.h"
#include "platform/drawing.h"
#include "state/game_state.h"
#include "state/layout.h"

namespace {

void draw_zone_line(int x) {
    for (int y : zone_line_piece_y) {
        draw_image(img_wline, x, y, 0);
    }
}

// Layers count from 1, so picks[0] is not read; layer 3 lands two slot widths right of strip_x.
void draw_lit_boxes(const int32_t* picks, int strip_x) {
    for (int layer = 1; layer <= stack_layers; ++layer) {
        if (picks[layer] == 1) {
            draw_image(img_box, strip_x + slot_width * (layer - 1), box_y, 0);
        }
    }
}

void draw_buttons() {
    // All unlit pictures first, then all lit ones.
    if (move_button_lit == 0) {
        draw_image(img_mov, move_button_x, button_y, 0);
    }
    if (shoot_button_lit == 0) {
        draw_image(img_shoot, shoot_button_x, button_y, 0);
    }
    if (fight_button_lit == 0) {
        draw_image(img_fight, fight_button_x, button_y, 0);
    }
    if (rally_button_lit == 0) {
        draw_image(img_rally, rally_button_x, button_y, 0);
    }
    if (move_button_lit == 1) {
        draw_image(img_mov2, move_button_x, button_y, 0);
    }
    if (shoot_button_lit == 1) {
        draw_image(img_shoot2, shoot_button_x, button_y, 0);
    }
    if (fight_button_lit == 1) {
        draw_image(img_fight2, fight_button_x, button_y, 0);
    }
    if (rally_button_lit == 1) {
        draw_image(img_rally2, rally_button_x, button_y, 0);
    }
    draw_image(img_next, next_button_x, button_y, 0);
    draw_image(img_end, end_button_x, button_y, 0);
}

// A hex off the board keeps the origin of the last draw: x needs a board column, y a board
// column and a board row.
void store_origin(int column, int row, int32_t& px, int32_t& py) {
    if (!is_board_column(column)) {
        return;
    }
    // Column 2, row 1 gives x = 58 and y = 32, since even columns are dropped by half a hex.
    px = hex_origin_x(column);
    // With column 3 and row 0, x moves to 116 while y keeps its old value.
    if (is_board_row(row)) {
        py = hex_origin_y(column, row);
    }
}

// The target can stand in column 0 or row 0, whose flags the board holds; nothing beyond it
// has a flag to read.
bool hex_has_acted(int column, int row) {
    // The cell test must come first, as it guards the read of the flag.
    return is_board_cell(column, row) && acted_flag(column, row) == 1;
}

// Takes the stored origin rather than working it out, so a hex off the board is framed where the
// last one was.
void draw_hex_frame(int picture, int column, int row, int px, int py) {
    draw_image(picture, px, py, 0);
    if (hex_has_acted(column, row)) {
        draw_image(img_used, px, py, 0);
    }
}

}  // namespace

void draw_acted_hexes() {
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            if (acted_flag(column, row) == 1) {
                draw_image(img_used, hex_origin_x(column), hex_origin_y(column, row), 0);
            }
        }
    }
}

void draw_screen() {
    draw_image(img_bakboard, 0, 0, 0);
    draw_zone_line(zone_line_left_x);
    draw_zone_line(zone_line_right_x);
    draw_image(img_hexes, 0, 0, 0);
    draw_image(img_dash, 0, panel_y, 0);
    draw_lit_boxes(own_layer_pick, left_box_x);
    draw_lit_boxes(target_layer_pick, right_box_x);
    draw_buttons();

    store_origin(sel_x, sel_y, sel_px, sel_py);
    draw_hex_frame(img_select, sel_x, sel_y, sel_px, sel_py);
    store_origin(target_x, target_y, target_px, target_py);
    draw_hex_frame(img_select2, target_x, target_y, target_px, target_py);

    // The marks go down before the units, which are drawn over them.
    draw_acted_hexes();
    draw_map_units();
    // Needs both origins stored above; the offsets move each end from the hex's corner to its
    // centre, (38, 33) for column 1, row 1.
    draw_line(sel_px + hex_centre_dx, sel_py + hex_centre_dy, target_px + hex_centre_dx,
              target_py + hex_centre_dy, 1);
    draw_text_block();
}
