#pragma once
// The raster: the one frame both backends draw into.
// A back buffer that the drawing operations paint, and a presented frame that flip_screen
// copies it to.
#include <cstdint>

#include "platform/screen_size.h"

// Both frames black.
void reset_raster();
// Makes the back buffer the presented frame. The back buffer keeps what was drawn.
void present_raster();
// Whether the frame just presented differs from the one presented before it. Asked right
// after present_raster; true whenever that cannot be told.
bool presented_frame_changed();

// The back buffer being drawn, and the last frame presented: screen_width x screen_height
// pixels, 0xAARRGGBB, row after row.
const uint32_t* back_buffer_pixels();
const uint32_t* presented_pixels();
