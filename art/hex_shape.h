#pragma once
// The board's hexes as the game lays them out: flat-topped, 58 pixels apart in x and 64 in y,
// even columns 32 lower. Corners at (0, 33), (18, 1), (58, 1), (76, 33), (58, 65), (18, 65)
// from the hex origin, so neighbours share their edges (38 + 20 = 58 across, 2 x 32 down).
#include <array>

#include "shapes.h"

constexpr int board_columns = 17;
constexpr int board_rows = 10;
constexpr int hex_width = 77;  // pixels of a picture drawn at the hex origin
constexpr int hex_height = 66;
constexpr int hex_centre_x = 38;
constexpr int hex_centre_y = 33;

Point hex_origin(int column, int row);
std::array<Point, 6> hex_corners();  // from the origin, clockwise from the left corner
// Distance from the hex's edge, from its origin: negative inside, positive outside.
double hex_edge_distance(double x, double y);
