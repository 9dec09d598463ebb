#pragma once
// The unit counters: 50 x 50, opaque on the counter and clear around its corners.
#include <vector>

#include "image.h"
#include "state/layout.h"  // counter_size

struct CounterLook {
    bool computer = false;  // the computer's side, codes 101..199
    int kind = 3;           // 1, 2 leaders; 3 line, 4 light, 5 grenadier infantry
    bool moved = false;
    bool routed = false;
};

// The codes that have a picture file: 1-5, 21-25, 51-55, 63-65, 71-75, 83-85 and 100 more.
std::vector<int> codes_with_pictures();
// 63-65 and 83-85 show the routed look of code 1 (fresh and moved), whose picture codes
// 13-15 and 33-35 share.
CounterLook look_of_code(int code);
Image draw_counter(const CounterLook& look);
