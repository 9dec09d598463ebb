#pragma once
// Where things lie on the screen, in pixels: the hex grid of the board and the panel below it.
// The drawing, the mouse handlers and the picture generator all read it, so it holds constants
// only and includes nothing of the game but the screen's size.
#include "platform/screen_size.h"

// The board fills the screen's width above the panel.
constexpr int board_area_height = 674;
constexpr int panel_y = board_area_height;
constexpr int panel_height = screen_height - panel_y;

// The hex grid. Hex origins stand a column step apart in x and a row step in y, even columns
// half a row lower; a hex's pictures (77 x 66, wider and taller than the steps, since
// neighbours share their edges) are drawn at its origin.
constexpr int hex_column_step = 58;
constexpr int hex_row_step = 64;
constexpr int even_column_drop = 32;
constexpr int hex_picture_width = 77;
constexpr int hex_picture_height = 66;
constexpr int hex_centre_dx = 38;
constexpr int hex_centre_dy = 33;

constexpr int hex_origin_x(int column) {
    return hex_column_step * (column - 1);
}
constexpr int hex_origin_y(int column, int row) {
    return hex_row_step * (row - 1) + (column % 2 == 0 ? even_column_drop : 0);
}

// A hex's stack is drawn from this offset within the hex, each layer one step further down
// and right than the one below it.
constexpr int stack_dx = 12;
constexpr int stack_dy = 7;
constexpr int stack_layer_step = 1;

// The two zone lines run down the board in pieces.
constexpr int zone_line_left_x = 289;
constexpr int zone_line_right_x = 714;
constexpr int zone_line_pieces = 7;
constexpr int zone_line_piece_y[zone_line_pieces] = {3, 103, 203, 303, 403, 503, 541};
constexpr int zone_line_piece_height = board_area_height - zone_line_piece_y[zone_line_pieces - 1];

// The panel's two strips of eight layer slots, one a side: the lit box of a slot fills it,
// the unit counter sits inset from its corner.
constexpr int slot_width = 54;
constexpr int left_box_x = 1;
constexpr int right_box_x = 591;
constexpr int box_y = panel_y + 1;
constexpr int counter_size = 50;
constexpr int counter_inset = 2;
constexpr int left_strip_x = left_box_x + counter_inset;
constexpr int right_strip_x = right_box_x + counter_inset;
constexpr int strip_y = box_y + counter_inset;

// The buttons, in one row below the left strip.
constexpr int button_width = 50;
constexpr int button_height = 30;
constexpr int button_y = 736;
constexpr int move_button_x = 3;
constexpr int rally_button_x = 57;
constexpr int shoot_button_x = 111;
constexpr int fight_button_x = 165;
constexpr int next_button_x = 219;
constexpr int end_button_x = 273;

// The text block between the strips, and its prompt line over the right one.
constexpr int text_block_x = 435;
constexpr int prompt_x = 620;
constexpr int prompt_y = 744;
// The title and the banners share these uneven line positions.
constexpr int banner_line_y[4] = {680, 698, 724, 744};
constexpr int report_y = 680;
// Closer than the 16-pixel text cell: the report is seven lines in the panel's height.
constexpr int report_spacing = 12;
