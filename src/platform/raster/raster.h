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

// Columns [left, right) of rows [top, bottom).
struct FrameArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameArea&) const = default;
};
// Where the frame just presented differs from the one presented before it: the tiles of
// changed_tile_size pixels square holding a changed pixel, joined along each row of tiles,
// top down; the whole frame whenever that cannot be told. Asked right after present_raster.
constexpr int changed_tile_size = 32;
const std::vector<FrameArea>& presented_changed_areas();

// The back buffer being drawn, and the last frame presented: screen_width x screen_height
// pixels, 0xAARRGGBB, row after row.
const uint32_t* back_buffer_pixels();
const uint32_t* presented_pixels();

// Drawing calls painted into the back buffer since reset_raster, for tests: a frame that
// repeats the one before paints none.
long raster_painted_calls();
