#pragma once
// The picked fresh units of the selected hex move onto the target hex.
void move_picked_units();
// The move rule's neighbour test, on the hexes and their last drawn pixel origins.
bool hex_adjacent();
