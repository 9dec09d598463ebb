#pragma once
// Fixed pseudo-random numbers and smooth value noise, so the pictures come out the same on
// every build.
#include <cstdint>

struct Rng {
    uint32_t state;
    uint32_t next();
    double real();  // 0 <= r < 1
    double range(double lo, double hi);
};

// Smooth noise in 0..1 with features about one unit apart.
double value_noise(double x, double y, uint32_t seed);
// Octaves of value_noise, each half the size and weight of the one before, in 0..1.
double fractal_noise(double x, double y, int octaves, uint32_t seed);
