#pragma once
// What the game asks of the machine: a full-screen frame, pictures, the mouse and Escape,
// text files and the fixed generator. Only this folder sees SDL or libpng.
#include <string>

#include "platform/drawing.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/text_file.h"

// Starts the platform's modules. Nothing of the game runs before this.
void start_platform();

// --- Pictures -------------------------------------------------------------------------
struct Picture;
constexpr int default_image_flags = -1;
// A PNG file; nullptr when it is missing, unreadable, corrupt or of an absurd size, said in
// one line on standard error that names the file. Pictures without alpha get black made
// transparent. Every flags value loads as the default does. A path loaded again is not read
// again (nor reported again) until reset_pictures.
Picture* load_image(const std::string& path, int flags);
// After the loads: one line on standard error when not one file gave a picture, naming the
// working directory, where the game looked for them.
void report_when_no_picture_loaded();
// An integer handle for a loaded picture, 0 for none.
int handle_from_object(Picture* picture);

// --- Input ----------------------------------------------------------------------------
// The answers come from the input as the platform last took it in: at each Escape test and
// while a wait for a release goes on.
// The pointer in game pixels (those of the screen size).
int mouse_x();
int mouse_y();
// 1 while the button (1 left, 2 right) is held.
int mouse_down(int button);
// Returns once the button is up: at once when it is not held. Nothing is drawn meanwhile, and
// the pointer then stands where the button was let go.
void wait_for_release(int button);
// Presses of the key (27 Escape) since the previous call, which the call clears.
int key_hit(int key);

// --- Process end ----------------------------------------------------------------------
[[noreturn]] void end_program();
