/*
 * Replays the generator's arithmetic on a copy of its state, in 64 bits because state times
 * multiplier can exceed 32.
 */
#include "dice.h"

namespace {

constexpr int64_t modulus = 2147483647;
constexpr int64_t multiplier = 48271;

}  // namespace

int32_t stepped(int32_t state, long steps) {
    int64_t s = state;
    for (long i = 0; i < steps; ++i) {
        s = s * multiplier % modulus;
    }
    return static_cast<int32_t>(s);
}

long draws_between(int32_t before, int32_t after, long limit) {
    int64_t s = before;
    for (long step = 0; step <= 2 * limit; ++step) {
        if (s == after) {
            // A match at step 6 means 3 draws; one at step 7 gives -1.
            return step % 2 == 0 ? step / 2 : -1;
        }
        s = s * multiplier % modulus;
    }
    return -1;
}
