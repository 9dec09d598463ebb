/*
 * Pins the edges of the board's coordinate checks and sweeps unit codes from -1 to 101 to see
 * which band claims each. Both tests print the failing coordinates or code.
 */
#include <gtest/gtest.h>

#include "state/board.h"
#include "state/unit_codes.h"

namespace {

TEST(BoardTest, HexesAndCellsAtTheirEdges) {
    struct Case {
        int column, row;
        bool hex, cell;
    };
    const Case cases[] = {
        {1, 1, true, true},    {17, 10, true, true},   {0, 5, false, true},   {5, 0, false, true},
        {0, 0, false, true},   {18, 5, false, false},  {5, 11, false, false}, {-1, 5, false, false},
        {5, -1, false, false}, {17, 11, false, false},
    };
    for (const Case& c : cases) {
        // Column 0 and row 0 are cells but not hexes, so (0, 5) must fail here and pass the next
        // check.
        EXPECT_EQ(is_board_hex(c.column, c.row), c.hex) << c.column << "," << c.row;
        EXPECT_EQ(is_board_cell(c.column, c.row), c.cell) << c.column << "," << c.row;
    }
}

TEST(UnitCodesTest, BandsSplitASideWithoutGapsButTheBandSteps) {
    // 20 and 50 lie between the bands: a fresh code plus a band never lands on them.
    for (int code = -1; code <= 101; ++code) {
        // Adding the three answers catches overlaps as well as gaps: a code claimed by two bands
        // would give 2.
        const int bands = is_fresh(code) + is_moved(code) + is_routed(code);
        const bool in_gap = code <= 0 || code == 20 || code == 50 || code >= 100;
        EXPECT_EQ(bands, in_gap ? 0 : 1) << code;
        EXPECT_EQ(is_good_order(code), code >= 1 && code <= 49) << code;  // 20 too
        EXPECT_EQ(is_leader(code), code == 1 || code == 2) << code;
    }
}

}  // namespace
