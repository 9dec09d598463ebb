#pragma once
// A bayonet fight in the selected hex; the twins differ only in which side strikes first.
void fight_hex_own_first();
void fight_hex_enemy_first();
