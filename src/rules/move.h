#pragma once
// The picked fresh units of the selected hex move onto the target hex.
void move_picked_units();
