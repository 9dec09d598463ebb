#include "rules/fire.h"

#include "platform/random.h"
#include "rules/guard.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

namespace {

// A shot hits on 50..100: 51 of the 100 values.
constexpr int hit_threshold = 49;

}  // namespace

void side_attack(int striker_lo, int striker_hi, int target_lo, int target_hi) {
    int32_t* stack = unit_board[sel_x][sel_y];
    // Strike points, not strikers: counted once, and nothing marks which unit used one.
    strike_count = 0;
    for (int layer = 1; layer <= stack_layers; ++layer) {
        if (in_band(stack[layer], striker_lo, striker_hi)) {
            ++strike_count;
        }
    }
    do {
        for (int layer = 1; layer <= stack_layers; ++layer) {
            if (!in_band(stack[layer], target_lo, target_hi) || strike_count <= 0) {
                continue;
            }
            dice_roll = random_int(1, 100);
            if (dice_roll > hit_threshold) {
                stack[layer] += routed_band;
                acted_flag(sel_x, sel_y) = 1;
            }
            --strike_count;
        }
        // Every pass costs a point of its own, so many strikers against few targets get
        // only a few extra passes.
        --strike_count;
    } while (strike_count > 0);
    strike_count = 0;
    dice_roll = 0;
}

void fire_hex() {
    if (!selected_hex_may_act()) {
        return;
    }
    strike_count = 0;
    dice_roll = 0;
    side_attack(fresh_lo, fresh_hi, side_offset + good_order_lo, side_offset + good_order_hi);
}
