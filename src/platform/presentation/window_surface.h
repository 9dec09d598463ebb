#pragma once
// SDL's software renderer draws into the window's own surface, which keeps what it holds
// between frames: the frame is scaled straight into it by the game's letterbox, only the
// window pixels that show changed tiles of the frame, and only those reach the window
// system. The bars are painted with the whole window: the first frame, after an expose or a
// resize, and on a surface made afresh.
#include <SDL.h>

#include "platform/presentation/frame_presenter.h"

// Shows the presented frame (the raster's) as `work` says. False where the window has no
// surface to draw into.
bool present_to_window_surface(FramePresenter::Work work, SDL_Window* window);
// Whether any frame went to the window surface since the last forget_window_surface.
bool window_surface_used();
void forget_window_surface();
