/*
 * Plays the computer's four phases in order between two outcome checks; a game already decided
 * ends the turn before the first phase.
 */
#include "computer/computer_turn.h"

#include "computer/move_search.h"
#include "computer/sides.h"
#include "computer/turn_phases.h"
#include "state/game_state.h"

void computer_turn() {
    ai_fail_count = 0;
    ai_pick_y = 0;
    if (check_outcome()) {
        return;
    }
    play_movement_phase();
    play_rally_phase();
    play_fire_phase();
    play_fight_phase();
    clear_acted_flags();
    // Set before the last check, which may replace it with lost or won.
    phase = phase_status;
    fired_this_turn = 0;
    check_outcome();
}
