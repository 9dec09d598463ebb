#pragma once
// Smooth paths (a road, a stream) and the distance of every pixel from them.
#include <vector>

#include "shapes.h"

// A Catmull-Rom curve through the points, sampled about every half pixel.
std::vector<Point> smooth_path(const std::vector<Point>& through);

// For every pixel of a width x height picture, its distance from the path, capped at reach.
std::vector<double> distance_map(int width, int height, const std::vector<Point>& path,
                                 double reach);
