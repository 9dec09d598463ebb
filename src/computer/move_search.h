#pragma once
#include <cstdint>

// The move search's picks: the column lives for the whole program, the row and the count
// are reset when each computer's turn starts.
inline int32_t ai_pick_x = 0;
inline int32_t ai_pick_y = 0;
inline int32_t ai_fail_count = 0;

// The computer's globals are all the move search's: puts them back to their start values,
// and resets the display and the game state it builds on.
void reset_computer();

void roll_layer_picks();
void search_move_target();
