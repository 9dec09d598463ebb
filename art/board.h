#pragma once
// The battlefield under the hexes: the board's area of the screen, opaque everywhere, since
// the redraws paint over the last frame without clearing it.
#include "image.h"
#include "state/layout.h"

Image draw_battlefield();
