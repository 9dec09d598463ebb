/*
 * Zeroes the picture handles through their table, then the status counts and unit position, and
 * passes the reset on to the game state.
 */
#include "display/display_reset.h"

#include "display/images.h"
#include "display/status_counts.h"
#include "display/units.h"
#include "state/game_state.h"

void reset_display() {
    for (int32_t* handle : picture_handles) {
        *handle = 0;
    }
    stat_own_able = 0;
    stat_own_leaders = 0;
    stat_enemy_able = 0;
    stat_enemy_leaders = 0;
    unit_px = 0;
    unit_py = 0;
    reset_game_state();
}
