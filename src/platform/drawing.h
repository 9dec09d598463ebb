#pragma once
// Drawing into the back buffer: white, opaque, mask blending. All that the display needs of
// the platform, with graphics.h for the flip.
#include <string>

// The picture's top-left corner lands on (x, y); a pixel is drawn only where the picture's
// alpha is at least one half. Handle 0 draws nothing.
void draw_image(int handle, double x, double y, int frame);
// One pixel wide; with last = 1 the end pixel is plotted too.
void draw_line(double x1, double y1, double x2, double y2, int last);
// Built-in 8 x 16 font for the characters 32..127; only the glyphs' own pixels are painted.
// Any other character keeps its cell and paints nothing.
void draw_text(const std::string& text, double x, double y);
