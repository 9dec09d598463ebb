#include "rules/rally.h"

#include "platform/random.h"
#include "rules/guard.h"
#include "state/board_sweep.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

namespace {

// A rally succeeds on 50..100: 51 of the 100 values.
constexpr int success_threshold = 49;

// The other side's moved units are cleared only up to 135, not 149: the highest moved code
// the game draws a picture for.
constexpr int other_moved_lo = side_offset + moved_lo;
constexpr int other_moved_hi = side_offset + pictured_moved_hi;

// Runs once per call that passes the guard, whatever the selected hex holds, so a unit that
// has moved twice (41..49) needs two calls to be fresh again.
void clear_moved_band() {
    for_each_stack_layer([](int32_t& code) {
        if (is_moved(code)) {
            code -= moved_band;
        }
        if (in_band(code, other_moved_lo, other_moved_hi)) {
            code -= moved_band;
        }
    });
}

int rally_hex(bool flag_every_roll) {
    if (!selected_hex_may_act()) {
        return 0;
    }
    clear_moved_band();
    int32_t* stack = unit_board[sel_x][sel_y];
    strike_count = 0;
    dice_roll = 0;
    for (int layer = 1; layer <= stack_layers; ++layer) {
        if (is_leader(stack[layer])) {
            ++strike_count;
        }
    }
    if (strike_count == 0) {
        return 0;
    }
    // One leader is enough for every routed unit of the hex: the count is never spent.
    for (int layer = 1; layer <= stack_layers; ++layer) {
        if (!is_routed(stack[layer])) {
            continue;
        }
        dice_roll = random_int(1, 100);
        const bool rallied = dice_roll > success_threshold;
        if (rallied) {
            stack[layer] -= routed_band;
        }
        if (rallied || flag_every_roll) {
            acted_flag(sel_x, sel_y) = 1;
        }
    }
    return 0;
}

}  // namespace

int rally_hex_acted_always() {
    return rally_hex(true);
}

int rally_hex_acted_on_success() {
    return rally_hex(false);
}
