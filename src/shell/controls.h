#pragma once
// What the panel buttons do once recognised and released.
void move_button();
void shoot_button();
void fight_button();
void rally_button();
void next_button();
void end_button();

void player_fire_sweep();
void player_rally_sweep();
