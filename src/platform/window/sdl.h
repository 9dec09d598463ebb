#pragma once
// The window backend on SDL2, the one the real game runs on.
// Installs it.
void use_sdl_backend();
