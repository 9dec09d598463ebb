/*
 * Draws the strips over the screen and flips last, so only finished frames are shown.
 */
#include "display/redraw_frame.h"

#include "display/screen.h"
#include "display/units.h"
#include "platform/graphics.h"

void redraw_frame() {
    draw_screen();
    draw_stack_strips();
    flip_screen(-1);
}
