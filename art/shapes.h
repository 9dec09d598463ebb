#pragma once
// Shapes drawn with 4 x 4 samples per pixel, so that edges inside a picture are smooth.
// Blending only mixes colours: a shape never changes a pixel's alpha, except on clear
// pixels, which it makes opaque where it covers at least half of them.
#include <functional>
#include <vector>

#include "image.h"

struct Point {
    double x = 0, y = 0;
};

using Region = std::function<bool(double x, double y)>;

// Paints colour over every pixel of the box (x0..x1, y0..y1 inclusive) by the part of it
// inside the region.
void fill_region(Image& image, int x0, int y0, int x1, int y1, const Region& region, Colour colour);

bool in_polygon(const std::vector<Point>& polygon, double x, double y);
double distance_to_segment(Point a, Point b, double x, double y);

void fill_polygon(Image& image, const std::vector<Point>& polygon, Colour colour);
void fill_disc(Image& image, double cx, double cy, double radius, Colour colour);
void fill_ring(Image& image, double cx, double cy, double inner, double outer, Colour colour);
// A stroke of the given width with round ends.
void draw_stroke(Image& image, Point a, Point b, double width, Colour colour);
// A five-pointed star, one point up.
void fill_star(Image& image, double cx, double cy, double outer, Colour colour);

// A one-pixel line, the same pixels whichever end comes first; no smoothing.
void draw_pixel_line(Image& image, int x0, int y0, int x1, int y1, Colour colour);
