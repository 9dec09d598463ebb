/*
 * Searches, replays and counts draws by setting the generator's state and stepping it. The helpers
 * that only look ahead save the current state first and put it back before returning, which lets
 * find_state call state_after inside its own loop.
 */
#include "support/dice.h"

#include "platform/random.h"

namespace {

constexpr int most_states = 1000000;
constexpr int most_draws = 1000000;

}  // namespace

int32_t find_state(const std::function<bool()>& wanted) {
    int32_t state = random_start_state;
    for (int tries = 0; tries < most_states; ++tries) {
        set_random_state(state);
        if (wanted()) {
            // wanted() has used up draws by now, so the state is set again for the caller to get
            // the same ones.
            set_random_state(state);
            return state;
        }
        state = state_after(state, 1);
    }
    return -1;
}

int32_t state_with_pattern(const std::string& pattern) {
    return find_state([&] {
        for (char letter : pattern) {
            // A roll of 50 matches 'h' and 49 does not; an empty pattern accepts the start state.
            if ((random_int(1, 100) > 49) != (letter == 'h')) {
                return false;
            }
        }
        return true;
    });
}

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

int32_t state_after(int32_t state, int draws) {
    const int32_t saved = random_state();
    set_random_state(state);
    for (int i = 0; i < draws; ++i) {
        // The value is thrown away; the call is only there to step the generator.
        random_int(0, 0);
    }
    const int32_t result = random_state();
    set_random_state(saved);
    return result;
}

int draws_since(int32_t before) {
    const int32_t now = random_state();
    set_random_state(before);
    int draws = -1;
    for (int n = 0; n <= most_draws; ++n) {
        // Compared before stepping, so an unchanged state gives 0.
        if (random_state() == now) {
            draws = n;
            break;
        }
        random_int(0, 0);
    }
    set_random_state(now);
    return draws;
}
