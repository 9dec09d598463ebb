// The SDL backend runs in a child process of its own: it ends the process itself, and SDL
// is started once per process.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/presentation/child_process.h"
#include "platform/raster/raster.h"
#include "platform/window/sdl.h"

namespace {

struct ChildResult {
    int status = -1;  // exit status, or -1 when the child did not exit normally
    // Holds the messages of failed checks too, so an empty string means that every check reached
    // has passed.
    std::string error_output;
};

// Runs the body in a child whose standard error goes to the parent as its answer. The answer is
// read before the wait, so a child with much to write is not waited for while nobody reads.
ChildResult run_in_child(const std::function<void()>& body) {
    ChildProcess child([&](int answer) {
        dup2(answer, STDERR_FILENO);
        alarm(20);  // a child that hangs must not hang the tests
        body();
        // A status that no test expects, so a body that returns makes its test fail.
        return 42;  // the body was to end the process itself
    });
    ChildResult result;
    result.error_output = child.read_answer();
    result.status = child.wait().status;
    return result;
}

// In the child: the real backend on SDL's dummy display, its window open.
void open_dummy_window() {
    // Must come before the start of the platform, since SDL chooses its video driver when its
    // video part is started.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    use_sdl_backend();
    start_platform();
    open_graphics(1024, 768, 32, 60, 0);
}

// Reports a failed check from the child on its standard error.
void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "failed: %s\n", what);
    }
}

TEST(SdlBackend, OpensTheDummyDisplayDrawsFlipsAndEnds) {
    const ChildResult result = run_in_child([] {
        open_dummy_window();
        clear_screen();
        draw_image(create_solid_picture(20, 20, 0xFF112233), 100, 100, 0);
        draw_text("Varnholt", 10, 10);
        const auto before = std::chrono::steady_clock::now();
        for (int i = 0; i < 6; ++i) {
            flip_screen(-1);
        }
        const auto took = std::chrono::steady_clock::now() - before;
        // Six frames at 60 Hz take 100 ms and five about 83, so the bound of 80 also holds when
        // the first flip does not wait.
        check(took >= std::chrono::milliseconds(80), "six flips keep a 60 Hz pace");
        check(took < std::chrono::milliseconds(1000), "six flips take no second");
        check(presented_pixels()[105 * screen_width + 105] == 0xFF112233u, "the frame shown");
        check(key_hit(27) == 0, "no Escape pressed");
        check(mouse_down(1) == 0 && mouse_down(2) == 0, "no button held");
        check(mouse_down(3) == 0 && key_hit(28) == 0, "unknown buttons and keys");
        const int x = mouse_x();
        const int y = mouse_y();
        check(x >= 0 && x <= screen_width && y >= 0 && y <= screen_height, "pointer on screen");
        end_program();
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.error_output, "");
}

TEST(SdlBackend, ATerminationRequestCountsAsOneEscapePress) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const ChildResult result = run_in_child([signal] {
            open_dummy_window();
            check(key_hit(27) == 0, "nothing pressed yet");
            // raise returns after the signal handler has run, so the next query already sees the
            // request.
            std::raise(signal);
            check(key_hit(27) == 1, "the request counts once");
            check(key_hit(27) == 0, "and is cleared by the query");
            end_program();
        });
        EXPECT_EQ(result.status, 0) << signal;
        EXPECT_EQ(result.error_output, "") << signal;
    }
}

TEST(SdlBackend, ATerminationRequestEndsTheGameAtTheNextFlip) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const ChildResult result = run_in_child([signal] {
            open_dummy_window();
            flip_screen(-1);
            std::raise(signal);
            flip_screen(-1);
            // Reached only when the flip returns; the message and the status 42 then both fail the
            // test.
            check(false, "the game goes on after the flip");
        });
        EXPECT_EQ(result.status, 0) << signal;
        EXPECT_EQ(result.error_output, "") << signal;
    }
}

// Puts a button event in SDL's queue, which copies it, so the local event may go out of scope. The
// backend knows nothing of it until it next takes in events.
void push_button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void push_escape(int repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.repeat = static_cast<Uint8>(repeat);
    SDL_PushEvent(&event);
}

TEST(SdlBackend, InputComesFromTheWindowsEventsTakenInAtEachEscapeTest) {
    const ChildResult result = run_in_child([] {
        open_dummy_window();

        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = 300;
        motion.motion.y = 400;
        SDL_PushEvent(&motion);
        const int x = mouse_x();
        const int y = mouse_y();
        check(x != 300 || y != 400, "the queries themselves take in nothing");
        // Called for its side effect of taking in the waiting events; the answer is not needed.
        key_hit(27);
        check(mouse_x() == 300 && mouse_y() == 400, "the pointer follows motion events");

        push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 30);
        key_hit(27);
        // Button 2 here is the right one, while SDL numbers the right button 3 and the middle one
        // 2. Asking twice shows that a query does not use up the state.
        check(mouse_down(2) == 1 && mouse_down(2) == 1, "held");
        check(mouse_down(1) == 0, "the other button is not held");
        push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 25, 35);
        key_hit(27);
        check(mouse_down(2) == 0, "released");
        check(mouse_x() == 25 && mouse_y() == 35, "the pointer where it was released");

        // Pressed and released between two tests: held for each handler's plain test (the
        // button, then the pointer), and the wait for its release is over at once.
        push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60);
        push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 60);
        // Both events are taken in by this one call, so the button is already up when the queries
        // come; the click has to be remembered until wait_for_release.
        key_hit(27);
        for (int handler = 0; handler < 3; ++handler) {
            check(mouse_down(1) == 1 && mouse_x() == 50, "a short click is seen");
        }
        wait_for_release(1);
        check(mouse_down(1) == 0, "it acts once");
        push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1);
        key_hit(27);
        check(mouse_down(1) == 0 && mouse_down(2) == 0, "the middle button is neither");
        // The middle button is still down, yet waiting for an unknown button must return;
        // otherwise the alarm would end the child.
        wait_for_release(3);

        push_escape(0);
        push_escape(1);
        push_escape(0);
        check(key_hit(27) == 2, "Escape presses counted, key repeats not");
        check(key_hit(27) == 0, "cleared by the query");
        push_escape(0);
        // Flips leave a pending Escape alone, unlike the close request below, which takes effect
        // at the flip.
        flip_screen(-1);
        flip_screen(-1);
        check(key_hit(27) == 1, "an Escape press waits for the test, over any flip");
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        flip_screen(-1);
        check(false, "a close request ends the game at the flip");
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.error_output, "");
}

// CPU time of this process, user and system.
double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(SdlBackend, AWaitForAReleaseSleepsAndATerminationRequestEndsIt) {
    const ChildResult result = run_in_child([] {
        open_dummy_window();
        push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 244, 751);
        key_hit(27);
        check(mouse_down(1) == 1 && mouse_x() == 244, "held");
        // The main thread will be inside the wait, so the request has to come from another thread,
        // and late enough to show that the wait lasts.
        std::thread terminate([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            kill(getpid(), SIGTERM);
        });
        const auto before = std::chrono::steady_clock::now();
        const double cpu_before = cpu_seconds();
        wait_for_release(1);
        const auto took = std::chrono::steady_clock::now() - before;
        const double cpu = cpu_seconds() - cpu_before;
        // Joined before the body goes on: destroying a thread that is still joinable ends the
        // process.
        terminate.join();
        // Below the 400 ms of the sleep, since the thread is started before the clock is read.
        check(took >= std::chrono::milliseconds(300), "the wait lasts while the button is held");
        check(took < std::chrono::milliseconds(1500), "the request ends it");
        // A loop that polled without sleeping would use about 0.4 seconds here.
        check(cpu < 0.1, "and costs next to nothing");
        check(mouse_down(1) == 0 && mouse_down(2) == 0, "every button let go");
        check(key_hit(27) == 1, "the request counts as one Escape press");
        end_program();
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.error_output, "");
}

TEST(SdlBackend, ADisplayThatCannotBeOpenedIsNamed) {
    const char* const unused = ":4711";
    // An X server for display 4711 would have its socket here, and then the display could open.
    if (access("/tmp/.X11-unix/X4711", F_OK) == 0) {
        GTEST_SKIP() << "an X server listens on " << unused;
    }
    const ChildResult result = run_in_child([unused] {
        // Only DISPLAY may be left to choose by: a Wayland display or a preset driver could open a
        // window without it. The changes stay in the child's environment.
        setenv("DISPLAY", unused, 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        use_sdl_backend();
        start_platform();
        open_graphics(1024, 768, 32, 60, 0);
    });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.error_output,
              "varnholt70: cannot open the display ':4711' named by DISPLAY\n");
}

TEST(SdlBackend, WithoutADisplayTheGameSaysSoOnOneLineAndEndsWithStatusOne) {
    const ChildResult result = run_in_child([] {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        use_sdl_backend();
        start_platform();
        open_graphics(1024, 768, 32, 60, 0);
        // Shows up in the compared output if open_graphics returns instead of ending the process.
        std::fprintf(stderr, "the display opened\n");
    });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.error_output, "varnholt70: no display to open: DISPLAY is not set\n");
}

TEST(SdlBackend, TheHeadlessBackendEndsWithStatusZero) {
    const ChildResult result = run_in_child([] {
        use_headless_backend({});
        start_platform();
        open_graphics(1024, 768, 32, 60, 0);
        end_program();
    });
    EXPECT_EQ(result.status, 0);
}

}  // namespace
