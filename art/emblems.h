#pragma once
// The white box on a counter and what it shows: the kind of the unit, or a leader's stars.
// Drawn in design units, a box 32 wide and 22 high, scaled onto the box's place.
#include "shapes.h"

struct EmblemPlace {
    double left = 0, top = 0;  // the box's top-left corner, in pixels of the picture
    double scale = 1;          // pixels per design unit
    Point at(double x, double y) const { return {left + x * scale, top + y * scale}; }
};

constexpr double emblem_width = 32;
constexpr double emblem_height = 22;

// kind: 1, 2 leaders (one or two stars); 3 line, 4 light infantry, 5 grenadiers.
void paint_emblem(Image& image, const EmblemPlace& place, int kind);
