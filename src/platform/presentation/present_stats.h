#pragma once
// With VARNHOLT_PRESENT_STATS set, the real backend counts its frames and tells on standard
// error when the game ends, for the desktop measurements:
//   present stats: first UNIX_NS bin_ms 100 bins N N N ...   (flips in each 100 ms from the first)
//   present counts: flips N uploads N repaints N
void present_stats_start();
void present_stats_flip();
void present_stats_upload();
void present_stats_repaint();
void present_stats_report();
