#pragma once
// Finding generator states that give wanted rolls, and counting the draws an operation made,
// with the game's own generator. Every helper leaves the generator as it found it.
#include <cstdint>
#include <string>
#include <vector>

// The next n rolls of random_int(1, 100) from this state.
std::vector<int> rolls_from(int32_t state, int n);

// A state whose next rolls of random_int(1, 100) follow the pattern: 'h' a hit (50..100),
// 'm' a miss (1..49), one letter per roll.
int32_t state_with_pattern(const std::string& pattern);

// A state whose next roll of random_int(1, 100) is exactly this value.
int32_t state_with_first_roll(int value);

// How many random_int calls lead from the state `before` to the generator's current state;
// -1 when none up to a hundred does.
int draws_since(int32_t before);
