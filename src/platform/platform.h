#pragma once
// What the game asks of the machine: a full-screen frame, pictures, the mouse and Escape,
// text files and the fixed generator. Only this folder sees SDL or libpng.
#include <string>

#include "platform/random.h"
#include "platform/text_file.h"

// Starts the platform's modules. Nothing of the game runs before this.
void start_platform();

// --- Graphics -------------------------------------------------------------------------
// Opens the display (full screen). Where no display can be opened at all, prints one line
// on standard error and ends the process with status 1.
int open_graphics(int width, int height, int depth, int rate, int flags);
// Clears the back buffer to black.
void clear_screen();
// Presents the back buffer; -1 is the default, vertical sync.
void flip_screen(int sync);

// --- Drawing (white, opaque, mask blending) -------------------------------------------
// The picture's top-left corner lands on (x, y); a pixel is drawn only where the picture's
// alpha is at least one half. Handle 0 draws nothing.
void draw_image(int handle, double x, double y, int frame);
// One pixel wide; with last = 1 the end pixel is plotted too.
void draw_line(double x1, double y1, double x2, double y2, int last);
// Built-in 8 x 16 font for the characters 32..127; only the glyphs' own pixels are painted.
// Any other character keeps its cell and paints nothing.
void draw_text(const std::string& text, double x, double y);

// --- Pictures -------------------------------------------------------------------------
struct Picture;
constexpr int default_image_flags = -1;
// A PNG file; nullptr when it is missing, unreadable, corrupt or of an absurd size.
// Pictures without alpha get black made transparent. Every flags value loads as the
// default does.
Picture* load_image(const std::string& path, int flags);
// An integer handle for a loaded picture, 0 for none.
int handle_from_object(Picture* picture);

// --- Input ----------------------------------------------------------------------------
// The pointer in game pixels (1024 x 768), read at the moment of the call.
int mouse_x();
int mouse_y();
// 1 while the button (1 left, 2 right) is held, read afresh at each call.
int mouse_down(int button);
// Presses of the key (27 Escape) since the previous call, which the call clears.
int key_hit(int key);

// --- Process end ----------------------------------------------------------------------
[[noreturn]] void end_program();
