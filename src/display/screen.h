#pragma once
// One whole frame but the stack strips; stores the two hexes' pixel origins.
void draw_screen();
void draw_acted_hexes();
