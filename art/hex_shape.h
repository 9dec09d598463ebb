#pragma once
// The board's hexes as the game lays them out (state/layout.h), flat-topped. Corners at
// (0, 33), (18, 1), (58, 1), (76, 33), (58, 65), (18, 65) from the hex origin, so neighbours
// share their edges (38 + 20 = 58 across, 2 x 32 down).
#include <array>

#include "shapes.h"
#include "state/board.h"
#include "state/layout.h"

Point hex_origin(int column, int row);
std::array<Point, 6> hex_corners();  // from the origin, clockwise from the left corner
// Distance from the hex's edge, from its origin: negative inside, positive outside.
double hex_edge_distance(double x, double y);
