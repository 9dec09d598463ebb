#pragma once
// The headless backend, for tests and the replay harness.
// The same raster as the real game, presented into memory, with its input taken from a script
// (the replay format).
#include "platform/headless/input_script.h"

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
