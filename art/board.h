#pragma once
// The battlefield under the hexes: 1024 x 674, opaque everywhere, since the redraws paint
// over the last frame without clearing it.
#include "image.h"

constexpr int board_width = 1024;
constexpr int board_height = 674;

Image draw_battlefield();
