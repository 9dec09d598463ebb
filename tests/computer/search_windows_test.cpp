/*
 * Checks the plain calculations behind the move search, without a board or random draws. One
 * window bounds where a pick may be drawn, the other which cells a radius sweeps, and a third
 * function turns a find into a neighbouring target cell. Window bounds are inclusive at both ends.
 */
#include <gtest/gtest.h>

#include "computer/search_windows.h"

namespace {

void expect_window(const CellWindow& w, int column_low, int column_high, int row_low,
                   int row_high) {
    EXPECT_EQ(w.column_low, column_low);
    EXPECT_EQ(w.column_high, column_high);
    EXPECT_EQ(w.row_low, row_low);
    EXPECT_EQ(w.row_high, row_high);
}

// The low side is the centre minus the radius, the high side the centre plus the radius plus one:
// column 9 at radius 1 gives 8..11.
TEST(PickWindow, ReachesOneFurtherOnTheHighSide) {
    expect_window(pick_window(9, 5, 1), 8, 11, 4, 7);
    expect_window(pick_window(9, 5, 3), 6, 13, 2, 9);
}

// Low bounds stop at 0, not 1, and high bounds at column 17 and row 10.
TEST(PickWindow, ClampsAtTheBoardsCorners) {
    expect_window(pick_window(1, 1, 1), 0, 3, 0, 3);
    expect_window(pick_window(17, 10, 1), 16, 17, 9, 10);
    expect_window(pick_window(1, 10, 8), 0, 10, 2, 10);
    expect_window(pick_window(17, 1, 8), 9, 17, 0, 10);
}

TEST(SweepWindow, FirstSearchOfTheFirstTurnCentresOnTheCorner) {
    const CellWindow w = sweep_window(0, 0, 1);
    expect_window(w, 0, 1, 0, 1);
    EXPECT_EQ(window_cells(w), 4);
}

// Radius 2 runs from three rows above the centre to four below, so row 5 gives 2..9; radius 3 is
// symmetric again with 2..8.
TEST(SweepWindow, RadiusTwoSpansEightRows) {
    expect_window(sweep_window(9, 5, 2), 7, 11, 2, 9);
    expect_window(sweep_window(9, 5, 3), 6, 12, 2, 8);
    expect_window(sweep_window(0, 0, 2), 0, 2, 0, 4);
    expect_window(sweep_window(17, 10, 2), 15, 17, 7, 10);
}

TEST(SweepWindow, LargestCountsPerRadius) {
    // Centred mid-board, each radius reaches its largest window.
    const int32_t largest[search_radii] = {9, 40, 49, 81, 121, 143, 165, 187};
    int32_t slots = 0;
    for (int radius = 1; radius <= search_radii; ++radius) {
        const int32_t cells = window_cells(sweep_window(9, 5, radius));
        EXPECT_EQ(cells, largest[radius - 1]) << "radius " << radius;
        slots += 16 * cells;
    }
    EXPECT_EQ(slots, 12720);
}

struct DirectionCase {
    const char* name;
    Cell find;
    Cell target;
};

// The rules run above, left, below, right. A find at (2, 4) is both above and left, so the row
// above wins; (8, 6) is left and below, so left wins.
TEST(StepTowardsFind, FirstMatchingRuleWins) {
    const Cell unit{9, 5};
    const DirectionCase cases[] = {
        {"own hex", {9, 5}, {9, 5}},
        {"above", {9, 1}, {9, 4}},
        {"above and left", {2, 4}, {9, 4}},
        {"above and right", {10, 4}, {9, 4}},
        {"left on the row", {8, 5}, {8, 5}},
        {"below and left", {8, 6}, {8, 5}},
        {"below", {9, 10}, {9, 6}},
        {"below and right", {10, 6}, {9, 6}},
        {"right on the row", {10, 5}, {10, 5}},
        {"far right on the row", {17, 5}, {10, 5}},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Cell target = step_towards_find(unit, c.find);
        EXPECT_EQ(target.column, c.target.column);
        EXPECT_EQ(target.row, c.target.row);
    }
}

// The step is not clamped to the board, so callers can get column 0 or row 0 as a target.
TEST(StepTowardsFind, FindsOffTheBoardGiveCellsOffTheBoard) {
    const Cell column_zero = step_towards_find({1, 5}, {0, 5});
    EXPECT_EQ(column_zero.column, 0);
    EXPECT_EQ(column_zero.row, 5);
    const Cell row_zero = step_towards_find({4, 1}, {4, 0});
    EXPECT_EQ(row_zero.column, 4);
    EXPECT_EQ(row_zero.row, 0);
}

}  // namespace
