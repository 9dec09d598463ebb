#include "display/display_reset.h"
#include "display/status_counts.h"
#include "display/units.h"
#include "display_fixture.h"

namespace {

TEST_F(DisplayTest, ResetPutsEveryHandleAndCountBackToZero) {
    // Every handle of the load table, given a value of its own.
    int32_t value = 1;
    for (int32_t* handle : interface_handles) {
        *handle = value++;
    }
    for (const CodeHandle& unit : unit_handles) {
        *unit.handle = value++;
    }
    stat_own_able = stat_own_leaders = stat_enemy_able = stat_enemy_leaders = 3;
    unit_px = unit_py = 7;
    sel_x = 9;
    reset_display();
    for (int32_t* handle : interface_handles) {
        EXPECT_EQ(*handle, 0);
    }
    for (const CodeHandle& unit : unit_handles) {
        EXPECT_EQ(*unit.handle, 0) << "code " << unit.code;
    }
    EXPECT_EQ(stat_own_able + stat_own_leaders + stat_enemy_able + stat_enemy_leaders, 0);
    EXPECT_EQ(unit_px + unit_py, 0);
    // And the game state below it.
    EXPECT_EQ(sel_x, 4);
}

}  // namespace
