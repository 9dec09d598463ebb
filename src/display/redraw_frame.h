#pragma once
// Draws the whole screen and the stack strips over what the back buffer holds (no clear),
// then presents it with the default sync.
void redraw_frame();
