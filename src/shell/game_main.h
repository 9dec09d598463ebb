#pragma once
#include <cstdint>

// While 1 at the top of a frame, the frame reads the scenario first.
inline int32_t scenario_pending = 1;

// Puts every global of the game back to its start value, module by module. The platform's
// own (the generator, the pictures, the backend) are its to reset.
void reset_game();

// The platform, the display, the 85 pictures and the boards.
void start_up();
// One frame of the main loop, from the clear to the flip.
void run_frame();
// Frames until Escape; returns when the Escape test before a frame finds a press.
void run_main_loop();
// The whole life of the game process; ends it with exit code 0.
[[noreturn]] void game_main();
