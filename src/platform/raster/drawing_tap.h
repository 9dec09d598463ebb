#pragma once
// Every drawing call as the game made it, handed over before the raster draws it: for a test
// that paints the frames itself and compares them with what the raster presents.
#include <string>

struct DrawingTap {
    void (*clear)();
    void (*image)(int handle, double x, double y, int frame);
    void (*line)(double x1, double y1, double x2, double y2, int last);
    void (*text)(const std::string& text, double x, double y);
};

// Set by such a test; nullptr, the default, for none.
inline const DrawingTap* drawing_tap = nullptr;
