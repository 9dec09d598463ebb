#pragma once
// With VARNHOLT_PRESENT_STATS set, the real backend tells on standard error when the game ends
// how its flips went, for the tests and the desktop measurements:
//   present counts: flips N uploads N repaints N
// A flip is one call of flip_screen; an upload, a changed frame sent to the window; a repaint,
// the same frame shown again for the window system. Whether and when a frame reached the X
// server is for bench/x_put_counter.c to see.
void present_stats_start();
void present_stats_flip();
void present_stats_upload();
void present_stats_repaint();
void present_stats_report();
