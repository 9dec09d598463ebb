#include "hex_shape.h"

#include <algorithm>
#include <cmath>

Point hex_origin(int column, int row) {
    const double x = 58.0 * (column - 1);
    const double y = 64.0 * (row - 1) + (column % 2 == 0 ? 32.0 : 0.0);
    return {x, y};
}

std::array<Point, 6> hex_corners() {
    return {Point{0, 33}, Point{18, 1}, Point{58, 1}, Point{76, 33}, Point{58, 65}, Point{18, 65}};
}

double hex_edge_distance(double x, double y) {
    const auto corners = hex_corners();
    double worst = -1e9;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        // Clockwise on screen (y down): the outward normal is (dy, -dx).
        const double nx = b.y - a.y;
        const double ny = -(b.x - a.x);
        const double length = std::hypot(nx, ny);
        worst = std::max(worst, ((x - a.x) * nx + (y - a.y) * ny) / length);
    }
    return worst;
}
