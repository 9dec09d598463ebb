#pragma once
// The panel under the board (the screen's width, drawn at panel_y) and the lit look of a layer
// slot.
#include "image.h"
#include "state/layout.h"

Image draw_panel();
Image draw_lit_slot();
