#pragma once
// The panel under the board (1024 x 94, drawn at y 674) and the lit look of a layer slot.
#include "image.h"

constexpr int panel_width = 1024;
constexpr int panel_height = 94;
constexpr int slot_size = 54;

Image draw_panel();
Image draw_lit_slot();
