#pragma once
// Presentation: how the real backend's frames reach the window.
// The renderer chosen for the machine, no upload for a frame like the one before, a repaint
// when the window system asks, the 60 Hz pace.
#include <SDL.h>

// Call before SDL_Init: where the user's settings leave the renderer open, it starts probing
// SDL's accelerated renderer in a child process, which runs while the game goes on.
void start_sdl_presentation();
// The renderer chosen, once the probe has answered (waiting for it if need be); where that
// cannot be made, any renderer SDL has. nullptr for none.
SDL_Renderer* create_sdl_renderer(SDL_Window* window);
// The streaming texture the frames are uploaded to, in the window's pixel layout where the
// frame's pixels fit it. nullptr when it cannot be made.
SDL_Texture* create_sdl_frame_texture(SDL_Renderer* renderer, SDL_Window* window);
// Window and render events that ask for the frame to be shown again.
void note_sdl_window_event(const SDL_Event& event);
// Shows the presented frame (the raster's) where it needs showing, then keeps the pace.
void present_sdl_frame(SDL_Renderer* renderer, SDL_Texture* texture);
// Reports the frames counted (see present_stats.h) and forgets the pace.
void finish_sdl_presentation();
