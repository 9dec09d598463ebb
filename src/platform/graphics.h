#pragma once
// The display and its frames: open it, clear the back buffer, present it.

// Opens the display (full screen). Where no display can be opened at all, prints one line
// on standard error and ends the process with status 1.
int open_graphics(int width, int height, int depth, int rate, int flags);
// Clears the back buffer to black.
void clear_screen();
// Presents the back buffer; -1 is the default, vertical sync.
void flip_screen(int sync);
