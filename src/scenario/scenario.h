#pragma once
// Reads ".\files\scenario.txt" into the unit board; the result is always 0.
int load_scenario();
