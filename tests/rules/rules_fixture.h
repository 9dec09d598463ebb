#pragma once
// The stack helpers, the hex origins as the screen drawing stores them.
#include <array>
#include <cstdint>

#include "state/game_state.h"
#include "state/layout.h"
#include "support/stacks.h"

// As if a frame had just been drawn with the current selected and target hex.
inline void store_drawn_origins() {
    sel_px = hex_origin_x(sel_x);
    sel_py = hex_origin_y(sel_x, sel_y);
    target_px = hex_origin_x(target_x);
    target_py = hex_origin_y(target_x, target_y);
}

// A copy of both boards, to show that an operation changed nothing.
struct BoardSnapshot {
    std::array<int32_t, sizeof(Board) / sizeof(int32_t)> units{};
    std::array<int32_t, sizeof(Board) / sizeof(int32_t)> acted{};
    bool operator==(const BoardSnapshot&) const = default;
};

inline BoardSnapshot snapshot() {
    BoardSnapshot s;
    const int32_t* units = &unit_board[0][0][0];
    const int32_t* acted = &acted_board[0][0][0];
    for (std::size_t i = 0; i < s.units.size(); ++i) {
        s.units[i] = units[i];
        s.acted[i] = acted[i];
    }
    return s;
}
