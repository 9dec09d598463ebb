/*
 * Turns a few control points into a dense curve, then measures how far pixels lie from it. A
 * caller passes the result of smooth_path to distance_map and paints by comparing distances with a
 * width.
 */
#include "curves.h"

#include <algorithm>
#include <cmath>

// Needs at least one point; a single point comes back alone. The curve passes through each given
// point, and at the ends the missing neighbour is replaced by the end point itself.
std::vector<Point> smooth_path(const std::vector<Point>& through) {
    std::vector<Point> path;
    for (size_t i = 0; i + 1 < through.size(); ++i) {
        const Point p0 = through[i == 0 ? 0 : i - 1];
        const Point p1 = through[i];
        const Point p2 = through[i + 1];
        const Point p3 = through[std::min(i + 2, through.size() - 1)];
        const int steps = std::max(2, static_cast<int>(std::hypot(p2.x - p1.x, p2.y - p1.y) * 2));
        // Stops short of t = 1, which is the next stretch's t = 0, so joints are not doubled. The
        // final point is added after the loop.
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const double t2 = t * t;
            const double t3 = t2 * t;
            auto blend = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                              (-a + 3 * b - 3 * c + d) * t3);
            };
            path.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    path.push_back(through.back());
    return path;
}

std::vector<double> distance_map(int width, int height, const std::vector<Point>& path,
                                 double reach) {
    std::vector<double> distance(static_cast<size_t>(width) * height, reach);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Point a = path[i];
        const Point b = path[i + 1];
        // Only pixels within reach of the segment are visited. With reach 12, a segment from x 100
        // to 100.5 covers columns 88 to 113. A box wholly outside the picture gives an empty loop.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
        const int y1 =
            std::min(height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                double& d = distance[static_cast<size_t>(y) * width + x];
                d = std::min(d, distance_to_segment(a, b, x, y));
            }
        }
    }
    return distance;
}
