#pragma once
// The four phases of the computer's turn, each on the board as it finds it; computer_turn
// plays them in this order.
void play_movement_phase();
void play_rally_phase();
void play_fire_phase();
void play_fight_phase();
