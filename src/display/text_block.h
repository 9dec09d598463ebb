#pragma once
// The text block of the panel: the title before the first click, the status report in
// phase 0, the banner of every other phase.

void draw_title_block();
void draw_status_report();
void draw_phase_banner();
// Chooses one of the three by the phase and whether the player has clicked yet.
void draw_text_block();
