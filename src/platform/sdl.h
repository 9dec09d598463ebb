#pragma once
// Installs the SDL2 backend, the one the real game runs on.
void use_sdl_backend();
