#pragma once
// The unit counters, laid out for stacking. Every picture is a counter_size square, clear but
// for its counter, which stands in a part of that square of its own: the player's to the
// left, the computer's to the right; a moved counter higher than a fresh one; a routed one
// knocked flat, low down. A leader also carries a standard beside the counter, where no counter of
// its own side lies. So in a hex where several units stand, each shows past the others.

#include "image.h"
#include "state/layout.h"  // counter_size

constexpr int counter_width = 36;
constexpr int standing_height = 40;
constexpr int routed_height = 24;
constexpr int standing_top = 9;
constexpr int moved_top = 0;
constexpr int routed_top = 25;
constexpr int routed_moved_top = 16;

struct CounterLook {
    bool computer = false;  // the computer's side, codes 101..199
    int kind = 3;           // 1, 2 leaders; 3 line, 4 light, 5 grenadier infantry
    bool moved = false;
    bool routed = false;
};

// Where the counter's body lies in its picture.
struct CounterPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

// 63-65 and 83-85 show the routed look of code 1 (fresh and moved), whose picture codes
// 13-15 and 33-35 share.
CounterLook look_of_code(int code);
CounterPlace place_of(const CounterLook& look);
Image draw_counter(const CounterLook& look);
