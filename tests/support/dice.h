#pragma once
// Fixing the dice with the game's own generator: finding states that give wanted rolls and
// counting the draws an operation made. The generator is only ever set and stepped, never
// replaced; every helper but find_state leaves it as it found it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The first state, taken one draw apart along the generator's sequence from its start, on
// whose next draws wanted() returns true. The generator is left on that state; -1 when none
// of the first million states gives the wanted draws.
int32_t find_state(const std::function<bool()>& wanted);

// find_state for rolls of random_int(1, 100) that follow the pattern, one letter per roll:
// 'h' a hit (50..100), 'm' a miss (1..49).
int32_t state_with_pattern(const std::string& pattern);

// The next n rolls of random_int(1, 100) from this state.
std::vector<int> rolls_from(int32_t state, int n);

// The generator's state after this many random_int calls from `state`.
int32_t state_after(int32_t state, int draws);

// How many random_int calls lead from the state `before` to the generator's current state;
// -1 when none up to a million does.
int draws_since(int32_t before);
