#pragma once
// The move rule's neighbour test, on the hexes and their last drawn pixel origins.
bool hex_adjacent();
