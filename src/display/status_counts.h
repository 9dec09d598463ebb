#pragma once
// The counts of the status report, recounted from the board at every draw of it.
#include <cstdint>

inline int32_t stat_own_able = 0;
inline int32_t stat_own_leaders = 0;
inline int32_t stat_enemy_able = 0;
inline int32_t stat_enemy_leaders = 0;

void count_status();
