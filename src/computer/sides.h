#pragma once
// Exchanges the two sides' codes on the whole board; twice restores it.
void swap_sides();
// Sets the phase to lost or won when a side has no unit in good order; true when it did.
bool check_outcome();
