#pragma once
#include <cstdint>

// The column found by the current pick, 0 when x lies in no column band.
inline int32_t pick_column = 0;

void pick_selected_hex();
void pick_target_hex();
