#pragma once
// A tiny bitmap font of our own, 5 x 9 cells (capitals 7 high, two rows for descenders),
// holding just the characters the pictures need: the button labels and the slot numbers.
#include <string>

#include "image.h"

constexpr int glyph_width = 5;
constexpr int glyph_height = 9;
constexpr int capital_height = 7;

// Bold text is each glyph drawn twice, one pixel apart, so one pixel wider.
int text_width(const std::string& text, bool bold);
void draw_label(Image& image, int x, int y, const std::string& text, Colour colour, bool bold);
