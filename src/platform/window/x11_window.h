#pragma once
// Keeps the game alive when its X window is destroyed from outside (by a window manager, or
// `xdotool windowclose`): Xlib would otherwise end the process on the first error about it.
#include <SDL.h>

// Call once the window is open; does nothing on other video drivers.
void watch_x_window(SDL_Window* window);
// Whether the window has been destroyed, by its own event or by an error about it.
bool x_window_gone();

// What the error handler does with one X error.
struct XErrorVerdict {
    bool swallow;      // else it goes on to the handler before ours
    bool window_gone;  // the game's window is gone, from this error on
};
// An error of `error_code` about the resource `resource`, while the game's window is
// `own_window` (0 while none is watched) and `gone` says whether it is known to be destroyed.
XErrorVerdict judge_x_error(int error_code, unsigned long resource, unsigned long own_window,
                            bool gone);
