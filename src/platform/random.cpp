/*
 * A single state is shared by all draws, so their order decides every result. Integers are scaled
 * from a real, and each real takes two steps.
 */
#include "platform/random.h"

#include <cmath>

namespace {

constexpr int32_t modulus = 2147483647;  // 2^31 - 1
constexpr int32_t multiplier = 48271;
constexpr int32_t schrage_q = 44488;  // modulus / multiplier
constexpr int32_t schrage_r = 3399;   // modulus % multiplier

int32_t state = random_start_state;

int32_t next_state() {
    int32_t hi = state / schrage_q;
    int32_t lo = state % schrage_q;
    // Both products stay below 2^31, so nothing overflows. State 44488 gives hi 1, lo 0 and next
    // -3399, which the modulus lifts to 2147480248.
    int32_t next = multiplier * lo - schrage_r * hi;
    if (next < 0) {
        next += modulus;
    }
    state = next;
    return next;
}

}  // namespace

int32_t random_state() {
    return state;
}

void set_random_state(int32_t new_state) {
    // Must lie between 1 and modulus - 1; 0 would stay 0 for ever.
    state = new_state;
}

double random_real() {
    // The masks keep s1 at most 2^29 - 4 and the scaled s2 below 4, so the result stays below 1.
    const double s1 = next_state() & ((1 << 29) - 4);
    const double s2 = next_state() & ((1 << 29) - 8);
    return (s1 + s2 / (1 << 27)) / (1 << 29);
}

int random_int(int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    const double u = random_real();
    // In 64 bits: across the whole int range the offset alone does not fit an int.
    const auto offset = static_cast<int64_t>(std::trunc(u * (static_cast<double>(hi) - lo + 1)));
    return static_cast<int>(lo + offset);
}
