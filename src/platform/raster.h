#pragma once
// The one frame both backends draw into: a back buffer that the drawing operations paint and
// a presented frame that flip_screen copies it to.
#include <cstdint>

// Both frames black.
void reset_raster();
// Makes the back buffer the presented frame. The back buffer keeps what was drawn.
void present_raster();
// Whether the frame just presented differs from the one presented before it. Asked right
// after present_raster; true whenever that cannot be told.
bool presented_frame_changed();
