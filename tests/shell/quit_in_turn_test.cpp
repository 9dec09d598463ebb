// The real game on the real window's backend (SDL's dummy display) in a child process: a
// termination signal during the computer's turn ends the process at once, with status 0,
// without waiting for the turn to end.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/window/sdl.h"
#include "shell/game_main.h"
#include "state/game_state.h"

namespace {

int report_pipe = -1;

// Runs as the child ends: where the game was.
void report_state() {
    const int state[2] = {phase, turn_count};
    if (write(report_pipe, state, sizeof state) != static_cast<ssize_t>(sizeof state)) {
        _exit(43);
    }
}

void push_button(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// The shipped battle in the Fight phase, End clicked in the first frame.
[[noreturn]] void play_into_the_computers_turn(int ready_pipe) {
    alarm(20);
    if (chdir(GAME_DIR) != 0) {
        _exit(44);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    use_sdl_backend();
    reset_game();
    start_up();
    phase = phase_fight;
    push_button(SDL_MOUSEBUTTONDOWN, 298, 751);
    push_button(SDL_MOUSEBUTTONUP, 298, 751);
    std::atexit(report_state);
    const char ready = 1;
    if (write(ready_pipe, &ready, 1) != 1) {
        _exit(45);
    }
    run_main_loop();
    end_program();
}

TEST(QuitInTurn, ATerminationSignalDuringTheComputersTurnEndsTheGameAtOnce) {
    for (const int signal : {SIGTERM, SIGINT}) {
        int ready[2];
        int report[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(report), 0);
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            close(report[0]);
            report_pipe = report[1];
            play_into_the_computers_turn(ready[1]);
        }
        close(ready[1]);
        close(report[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        // The turn on the shipped battle shows some 280 frames at 60 Hz.
        usleep(400000);
        const auto sent = std::chrono::steady_clock::now();
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        const auto took = std::chrono::steady_clock::now() - sent;
        int state[2] = {-1, -1};
        EXPECT_EQ(read(report[0], state, sizeof state), static_cast<ssize_t>(sizeof state));
        close(ready[0]);
        close(report[0]);

        ASSERT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
        EXPECT_LT(took, std::chrono::milliseconds(500)) << signal;
        EXPECT_GE(state[0], phase_movement) << "ended in the turn's Movement to Fire phases";
        EXPECT_LT(state[0], phase_fight) << signal;
        EXPECT_EQ(state[1], 0) << "the turn had not ended";
    }
}

}  // namespace
