#pragma once
// The bands of a unit code. Every rule is written for the side whose codes are 1..99;
// the computer's side is the same code plus side_offset.

constexpr int side_offset = 100;
constexpr int moved_band = 20;
constexpr int routed_band = 50;

// The bands of one side, as inclusive ranges.
constexpr int fresh_lo = 1;
constexpr int fresh_hi = 19;
constexpr int good_order_lo = 1;
constexpr int good_order_hi = 49;

constexpr bool in_band(int code, int lo, int hi) {
    return code >= lo && code <= hi;
}

// 1..19: may still move, fire and fight.
constexpr bool is_fresh(int code) {
    return in_band(code, fresh_lo, fresh_hi);
}
// 21..49: moved this turn, still in good order and still a target.
constexpr bool is_moved(int code) {
    return in_band(code, 21, 49);
}
// 51..99: routed, cannot act and is no target.
constexpr bool is_routed(int code) {
    return in_band(code, 51, 99);
}
constexpr bool is_good_order(int code) {
    return in_band(code, good_order_lo, good_order_hi);
}
constexpr bool is_leader(int code) {
    return code == 1 || code == 2;
}

constexpr bool is_enemy_fresh(int code) {
    return is_fresh(code - side_offset);
}
constexpr bool is_enemy_good_order(int code) {
    return is_good_order(code - side_offset);
}
