#pragma once
// Puts every global of the display back to its start value (the picture handles to 0), and
// resets the game state.
void reset_display();
