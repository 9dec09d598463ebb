#pragma once
// Dice helpers: the generator is stepped in a copy, never replaced, so that tests can count
// the draws an operation made and find states that give wanted rolls.
#include <cstdint>

#include "platform/random.h"

// The generator's state after the given number of steps.
int32_t stepped(int32_t state, long steps);

// random_int calls made between two states (two steps each); -1 when `after` is not reached
// within `limit` calls or lies an odd number of steps away.
long draws_between(int32_t before, int32_t after, long limit = 2000000);

// The first state of the sequence from `from` at which wanted() (which draws) returns true.
// The generator is left on that state. Returns -1 when none is found within `limit` states.
template <typename Wanted>
int32_t find_state(Wanted wanted, int32_t from = random_start_state, long limit = 1000000) {
    int32_t state = from;
    for (long i = 0; i < limit; ++i) {
        set_random_state(state);
        if (wanted()) {
            set_random_state(state);
            return state;
        }
        state = stepped(state, 1);
    }
    return -1;
}
