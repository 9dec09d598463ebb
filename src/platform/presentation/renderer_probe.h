#pragma once
// What SDL offers on this machine, for choose_presentation.
#include "platform/presentation/presentation.h"

// The user's settings and SDL's render drivers; needs no SDL_Init.
PresentationFacts sdl_presentation_facts();

// Starts making SDL's accelerated renderer in a child process, to learn what it is. Loading a
// GL driver, even to throw it away, leaves its memory and threads in the process: only the
// child pays. The game goes on meanwhile. Call before SDL_Init: the child starts SDL afresh.
void start_renderer_probe();
// What the started probe found, waiting for it if need be. A child that fails, or has not
// answered within 3 s of its start, reports none; so does a probe never started.
AcceleratedRenderer renderer_probe_answer();
