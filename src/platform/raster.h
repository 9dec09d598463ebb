#pragma once
// The one frame both backends draw into: a back buffer that the drawing operations paint and
// a presented frame that flip_screen copies it to.
#include <cstdint>

// Both frames black.
void reset_raster();
// Copies the back buffer to the presented frame.
void present_raster();
