#pragma once
// The game's one generator: Park-Miller, multiplier 48271, modulus 2^31 - 1, by Schrage's
// method, starting from 4660 and never reseeded.
#include <cstdint>

constexpr int32_t random_start_state = 4660;

// The generator's state; tests may set it to fix the dice.
int32_t random_state();
void set_random_state(int32_t state);

// One real in [0, 1) from two consecutive states.
double random_real();

// A uniform integer between two inclusive bounds given in either order. Every call advances
// the generator by exactly two steps, whatever its bounds.
int random_int(int a, int b);
