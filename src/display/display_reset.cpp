/*
 * Zeroes the picture handles through the load tables' pointers, then the display's own counters,
 * and ends with the game state's reset.
 */
#include "display/display_reset.h"

#include "display/picture_table.h"
#include "display/status_counts.h"
#include "display/units.h"
#include "state/game_state.h"

void reset_display() {
    // Clears the handle variables only, releasing no picture.
    for (const InterfacePictureLoad& picture : interface_picture_loads) {
        *picture.handle = 0;
    }
    for (const UnitPictureLoad& picture : unit_picture_loads) {
        *picture.handle = 0;
    }
    stat_own_able = 0;
    stat_own_leaders = 0;
    stat_enemy_able = 0;
    stat_enemy_leaders = 0;
    unit_px = 0;
    unit_py = 0;
    reset_game_state();
}
