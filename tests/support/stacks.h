#pragma once
// A cell's stack as one value: layers 1..8, bottom layer first.
#include <array>
#include <cstdint>

#include "state/game_state.h"

using Stack = std::array<int32_t, stack_layers>;

// Writes all eight layers; codes left out of a braced list are empty layers.
void put_stack(int column, int row, const Stack& stack);

Stack stack_at(int column, int row);
