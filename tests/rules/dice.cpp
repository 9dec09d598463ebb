/*
 * Searches for generator states by trial and counts draws by replay. search_state walks along the
 * generator's sequence and shows the rolls from each candidate to a test supplied by the caller.
 * All of it works on the one global generator state, so each function saves that state first and
 * puts it back before returning.
 */
#include "dice.h"

#include <functional>
#include <stdexcept>

#include "platform/random.h"

namespace {

// Candidates are taken one draw apart along the generator's own sequence.
int32_t search_state(int rolls, const std::function<bool(const std::vector<int>&)>& wanted) {
    const int32_t saved = random_state();
    int32_t candidate = random_start_state;
    for (int tries = 0; tries < 1000000; ++tries) {
        if (wanted(rolls_from(candidate, rolls))) {
            set_random_state(saved);
            return candidate;
        }
        // rolls_from has put the caller's state back, so the candidate is set again before the
        // single draw that leads to the next one.
        set_random_state(candidate);
        random_int(1, 100);
        candidate = random_state();
    }
    set_random_state(saved);
    throw std::runtime_error("no generator state gives the wanted rolls");
}

}  // namespace

std::vector<int> rolls_from(int32_t state, int n) {
    const int32_t saved = random_state();
    set_random_state(state);
    std::vector<int> rolls;
    for (int i = 0; i < n; ++i) {
        rolls.push_back(random_int(1, 100));
    }
    set_random_state(saved);
    return rolls;
}

int32_t state_with_pattern(const std::string& pattern) {
    const int n = static_cast<int>(pattern.size());
    return search_state(n, [&](const std::vector<int>& rolls) {
        for (int i = 0; i < n; ++i) {
            // A roll of 49 is a miss and 50 a hit. Any letter other than 'h' counts as a miss.
            if ((rolls[i] > 49) != (pattern[i] == 'h')) {
                return false;
            }
        }
        return true;
    });
}

int32_t state_with_first_roll(int value) {
    return search_state(1, [&](const std::vector<int>& rolls) { return rolls[0] == value; });
}

int draws_since(int32_t before) {
    const int32_t now = random_state();
    set_random_state(before);
    int draws = -1;
    for (int n = 0; n <= 100; ++n) {
        // Compared before drawing, so an operation that drew nothing gives 0.
        if (random_state() == now) {
            draws = n;
            break;
        }
        random_int(1, 100);
    }
    set_random_state(now);
    return draws;
}
