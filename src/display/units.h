#pragma once
#include <cstdint>

// Origin of the hex that draw_map_units is drawing.
inline int32_t unit_px = 0;
inline int32_t unit_py = 0;

void draw_map_units();
void draw_stack_strips();
