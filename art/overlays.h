#pragma once
// The pictures drawn over the battlefield: the hex grid, the two hex frames, the acted
// mark and the zone line; and three small ones the game loads but never draws.
#include "image.h"

Image draw_hex_grid();                // the board's size, clear but for the 170 hex outlines
Image draw_hex_frame(Colour colour);  // at a hex origin: the selection and the target frame
Image draw_acted_mark();              // at a hex origin
Image draw_zone_line(Colour colour);  // one piece; seven of them make one line
Image draw_plain_tile();
