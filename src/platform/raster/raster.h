#pragma once
// The raster: the one frame both backends draw into.
// A back buffer that the drawing operations paint, and a presented frame that flip_screen
// copies it to. A frame drawn exactly like the one before it, from the same start, is not
// painted at all: the presented frame stays as it is.
#include <cstdint>
#include <vector>

#include "platform/screen_size.h"

// Both frames black.
void reset_raster();
// Makes the back buffer the presented frame. The back buffer keeps what was drawn.
void present_raster();
// Whether the frame just presented differs from the one presented before it. Asked right
// after present_raster; true whenever that cannot be told.
bool presented_frame_changed();

// Rows [from, to).
struct RowRun {
    int from;
    int to;
};
// The rows in which the frame just presented differs from the one presented before it, top
// down; every row whenever that cannot be told. Asked right after present_raster.
const std::vector<RowRun>& presented_changed_rows();

// The back buffer being drawn, and the last frame presented: screen_width x screen_height
// pixels, 0xAARRGGBB, row after row.
const uint32_t* back_buffer_pixels();
const uint32_t* presented_pixels();

// Drawing calls painted into the back buffer since reset_raster, for tests: a frame that
// repeats the one before paints none.
long raster_painted_calls();
