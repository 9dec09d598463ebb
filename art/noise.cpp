/*
 * Supplies two kinds of repeatable randomness: Rng gives a sequence that depends on the order of
 * calls, while the noise functions depend only on position and seed.
 */
#include "noise.h"

#include <cmath>

// Zero maps to itself, so a generator seeded with 0 would return 0 for ever.
uint32_t Rng::next() {
    // xorshift32: state must not be 0
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

double Rng::real() {
    // Keeps the top 24 bits and divides by 2^24, so 1 is never reached.
    return (next() >> 8) / 16777216.0;
}

double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * real();
}

static double lattice(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h >> 8) / 16777216.0;
}

static double smooth(double t) {
    return t * t * (3 - 2 * t);
}

double value_noise(double x, double y, uint32_t seed) {
    // Floor, not a plain cast, keeps cells even below zero: -0.5 belongs to cell -1.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = smooth(x - ix);
    const double fy = smooth(y - iy);
    const double top =
        lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * fx;
    const double bottom = lattice(ix, iy + 1, seed) +
                          (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

// Needs at least one octave, or it divides zero by zero. Three octaves weigh 1 + 0.5 + 0.25, and
// dividing by 1.75 restores the 0 to 1 range.
double fractal_noise(double x, double y, int octaves, uint32_t seed) {
    double sum = 0, weight = 1, total = 0, scale = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += value_noise(x * scale, y * scale, seed + i * 101) * weight;
        total += weight;
        weight *= 0.5;
        scale *= 2;
    }
    return sum / total;
}
