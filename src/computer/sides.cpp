#include "computer/sides.h"

#include "state/board_sweep.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

namespace {

// Codes pass through this band while the sides are exchanged, so that no code is moved twice.
constexpr int32_t swap_parking = 300;

}  // namespace

void swap_sides() {
    for_each_stack_layer([](int32_t& code) {
        if (in_band(code, side_lo, side_hi)) {
            code += swap_parking;
        }
        if (in_band(code, side_offset + side_lo, side_offset + side_hi)) {
            code -= side_offset;
        }
    });
    for_each_stack_layer([](int32_t& code) {
        if (code > swap_parking) {
            code -= swap_parking - side_offset;
        }
    });
}

bool check_outcome() {
    bool player_stands = false;
    bool computer_stands = false;
    for_each_stack_layer([&](int32_t& code) {
        player_stands = player_stands || is_good_order(code);
        computer_stands = computer_stands || is_enemy_good_order(code);
    });
    // A board with neither side in good order counts as lost.
    if (!player_stands) {
        phase = phase_lost;
        return true;
    }
    if (!computer_stands) {
        phase = phase_won;
        return true;
    }
    return false;
}
