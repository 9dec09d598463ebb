#include "rules/fight.h"

#include "rules/fire.h"
#include "rules/guard.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

namespace {

void own_attack() {
    side_attack(fresh_lo, fresh_hi, side_offset + good_order_lo, side_offset + good_order_hi);
}

void enemy_attack() {
    side_attack(side_offset + fresh_lo, side_offset + fresh_hi, good_order_lo, good_order_hi);
}

// The guard runs once: a hit in the first attack flags the hex, and the second attack still
// runs. Each attack counts its own strikers, so a unit routed first does not strike back.
void fight_hex(bool enemy_first) {
    if (!selected_hex_may_act()) {
        return;
    }
    strike_count = 0;
    dice_roll = 0;
    if (enemy_first) {
        enemy_attack();
        own_attack();
    } else {
        own_attack();
        enemy_attack();
    }
}

}  // namespace

void fight_hex_own_first() {
    fight_hex(false);
}

void fight_hex_enemy_first() {
    fight_hex(true);
}
