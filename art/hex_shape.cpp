#include "hex_shape.h"

#include <algorithm>
#include <cmath>

Point hex_origin(int column, int row) {
    return {static_cast<double>(hex_origin_x(column)),
            static_cast<double>(hex_origin_y(column, row))};
}

std::array<Point, 6> hex_corners() {
    // Each corner is another hex's corner one grid step away, so neighbours share their edges.
    constexpr double middle = hex_centre_dy;
    constexpr double top = hex_centre_dy - even_column_drop;
    constexpr double bottom = hex_centre_dy + even_column_drop;
    constexpr double right = hex_picture_width - 1;
    constexpr double inner_left = right - hex_column_step;
    return {Point{0, middle},     Point{inner_left, top},         Point{hex_column_step, top},
            Point{right, middle}, Point{hex_column_step, bottom}, Point{inner_left, bottom}};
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
