#pragma once
// The bands of a unit code. Every rule is written for the side whose codes are 1..99;
// the computer's side is the same code plus side_offset.

constexpr int side_offset = 100;
constexpr int moved_band = 20;
constexpr int routed_band = 50;

// The bands of one side, as inclusive ranges.
constexpr int side_lo = 1;
constexpr int side_hi = 99;
constexpr int fresh_lo = side_lo;
constexpr int fresh_hi = moved_band - 1;
constexpr int moved_lo = fresh_lo + moved_band;
constexpr int moved_hi = routed_band - 1;
constexpr int routed_lo = fresh_lo + routed_band;
constexpr int routed_hi = side_hi;
constexpr int good_order_lo = fresh_lo;
constexpr int good_order_hi = moved_hi;

// The five kinds of unit, 1..5: two leaders, then line, light and grenadier infantry. The
// codes of a kind are its number in each band.
constexpr int unit_kinds = 5;
constexpr int leader_lo = 1;
constexpr int leader_hi = 2;
// The highest moved code that has a picture of its own: moved codes above it go unseen.
constexpr int pictured_moved_hi = 35;

constexpr bool in_band(int code, int lo, int hi) {
    return code >= lo && code <= hi;
}

// 1..19: may still move, fire and fight.
constexpr bool is_fresh(int code) {
    return in_band(code, fresh_lo, fresh_hi);
}
// 21..49: moved this turn, still in good order and still a target.
constexpr bool is_moved(int code) {
    return in_band(code, moved_lo, moved_hi);
}
// 51..99: routed, cannot act and is no target.
constexpr bool is_routed(int code) {
    return in_band(code, routed_lo, routed_hi);
}
constexpr bool is_good_order(int code) {
    return in_band(code, good_order_lo, good_order_hi);
}
constexpr bool is_leader(int code) {
    return in_band(code, leader_lo, leader_hi);
}

constexpr bool is_enemy_fresh(int code) {
    return is_fresh(code - side_offset);
}
constexpr bool is_enemy_good_order(int code) {
    return is_good_order(code - side_offset);
}
