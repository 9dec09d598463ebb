#pragma once
// The fresh units of the side of codes 1..99 fire at the enemy in the selected hex.
void fire_hex();
// One attack in the selected hex: strikers of one band of codes at targets of another.
void side_attack(int striker_lo, int striker_hi, int target_lo, int target_hi);
