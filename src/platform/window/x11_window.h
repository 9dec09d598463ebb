#pragma once
// Keeps the game alive when its X window is destroyed from outside (by a window manager, or
// `xdotool windowclose`): Xlib would otherwise end the process on the first error about it.
#include <SDL.h>

// Call once the window is open; does nothing on other video drivers.
void watch_x_window(SDL_Window* window);
// Whether the window has been destroyed, by its own event or by an error about it.
bool x_window_gone();
