/*
 * Recounts four shared totals in one sweep of the board, zeroing them first so that a repeated
 * call does not add to the last result.
 */
#include "display/status_counts.h"

#include "state/board_sweep.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

void count_status() {
    stat_own_able = 0;
    stat_own_leaders = 0;
    stat_enemy_able = 0;
    stat_enemy_leaders = 0;
    for_each_stack_layer([](int32_t code) {
        if (is_good_order(code)) {
            ++stat_own_able;
        }
        if (is_leader(code)) {
            ++stat_own_leaders;
        }
        // The report stops at 135: enemy codes 136..149 are in good order but unseen.
        if (in_band(code, side_offset + good_order_lo, side_offset + pictured_moved_hi)) {
            ++stat_enemy_able;
        }
        // Taking the offset off lets the same leader test serve both sides.
        if (is_leader(code - side_offset)) {
            ++stat_enemy_leaders;
        }
    });
}
