#pragma once
// The game's own pictures and battles on the headless backend, for the frame tests and the
// frame benchmarks. No test framework here: the benchmarks build this file too.

// The headless backend, the game's pictures from GAME_DIR and its shipped scenario, one
// stack of each side selected and targeted, the status report shown. False when the game
// folder or its board picture is missing.
bool start_shipped_battle();

// Every hex holding eight units, every other hex marked as acted, every box of both strips
// lit: the most a frame ever draws.
void fill_every_hex();
