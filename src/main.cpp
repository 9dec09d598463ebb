/*
 * Chooses the SDL backend before the game starts, then runs the game.
 */
#include "platform/window/sdl.h"
#include "shell/game_main.h"

int main() {
    use_sdl_backend();
    game_main();
}
