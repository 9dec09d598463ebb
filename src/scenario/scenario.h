#pragma once
#include <cstdint>
#include <string>

// Reads ".\files\scenario.txt" into the unit board; the result is always 0.
int load_scenario();

// The reader's working values, as the last line left them.
extern std::string scenario_line;
extern std::string scenario_chars[8];
extern int32_t scenario_fields[8];
