#pragma once
#include <cstdint>
#include <string>

// Reads ".\files\scenario.txt" into the unit board; the result is always 0.
int load_scenario();

// The reader's working values, as the last line left them.
inline std::string scenario_line;
inline std::string scenario_chars[8];
inline int32_t scenario_fields[8];

// Empties the working values, and resets the game state.
void reset_scenario();
