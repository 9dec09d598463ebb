#include "rules/adjacent.h"

#include "state/game_state.h"

namespace {

// Widest gap between two drawn hex origins that still counts as neighbours: it takes the
// (58, 32) and (0, 64) steps of the drawn grid and refuses the (58, 96) corners.
constexpr int32_t neighbour_pixel_reach = 80;

}  // namespace

// Judged on the origins of the last drawn frame, not on the hexes as they stand now, so a
// caller that changes the hexes without drawing is judged on the previous pair.
bool hex_adjacent() {
    return target_x - sel_x <= 1 && sel_x - target_x <= 1 && target_y - sel_y <= 1 &&
           sel_y - target_y <= 1 && target_px - sel_px <= neighbour_pixel_reach &&
           sel_px - target_px <= neighbour_pixel_reach &&
           target_py - sel_py <= neighbour_pixel_reach &&
           sel_py - target_py <= neighbour_pixel_reach;
}
