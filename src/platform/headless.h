#pragma once
// The headless backend: the same raster as the real game, presented into memory, with its
// input taken from a script (the replay format). For tests and the replay harness.
#include <cstdint>
#include <string>
#include <vector>

constexpr int screen_width = 1024;
constexpr int screen_height = 768;

struct ScriptEvent {
    enum Kind { left, right, both, move, escape };
    long frame = 0;
    Kind kind = move;
    int x = 0, y = 0;  // where the buttons are held, or where the pointer moves
    int left_release_x = 0, left_release_y = 0;
    int right_release_x = 0, right_release_y = 0;
};

using InputScript = std::vector<ScriptEvent>;

// Parses the replay script format. On failure returns false and sets error to
// "line N: what is wrong".
bool parse_input_script(const std::string& text, InputScript& script, std::string& error);

// Installs the headless backend with this script and resets its counters, the pointer and
// both frames. Every later platform call of the game goes to it.
void use_headless_backend(const InputScript& script);

// Called at every Escape test, before it answers: lets a test look at the game between two
// frames. use_headless_backend clears it.
using FrameObserver = void (*)();
void set_frame_observer(FrameObserver observer);

// Main-loop frames that ran (Escape tests that returned 0) and flips in all.
long headless_frame_count();
long headless_flip_count();

// The back buffer being drawn, and the last frame presented; 0xAARRGGBB, row after row.
const uint32_t* back_buffer_pixels();
const uint32_t* presented_pixels();

// Writes 1024 x 768 pixels as an RGB PNG; false on failure.
bool save_frame_png(const std::string& path, const uint32_t* pixels);

// A picture of one solid colour (0xAARRGGBB), for tests; returns its handle.
int create_solid_picture(int width, int height, uint32_t argb);
// A picture from pixels (0xAARRGGBB, row after row), for tests; returns its handle.
int create_picture(int width, int height, const std::vector<uint32_t>& argb);
// Forgets every picture; handles given before become invalid and draw nothing.
void reset_pictures();
