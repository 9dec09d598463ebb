#pragma once
// What SDL offers on this machine, for choose_presentation.
#include "platform/presentation/presentation.h"

// The user's settings and SDL's render drivers; needs no SDL_Init.
PresentationFacts sdl_presentation_facts();

// Makes SDL's accelerated renderer in a child process and reports what it is. Loading a GL
// driver, even to throw it away, leaves its memory and threads in the process: only the
// child pays. Call before SDL_Init. A child that fails or hangs reports none.
AcceleratedRenderer probe_accelerated_renderer();
