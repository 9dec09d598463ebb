#pragma once
// The built-in text font: 8 x 16 cells for the characters 32..127.
#include <cstdint>

constexpr int font_first_char = 32;
constexpr int font_last_char = 127;
constexpr int font_glyph_count = font_last_char - font_first_char + 1;
constexpr int font_cell_width = 8;
constexpr int font_cell_height = 16;

// One byte per row, top row first; the highest bit is the leftmost pixel.
extern const uint8_t font_8x16[font_glyph_count][font_cell_height];
