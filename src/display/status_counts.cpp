#include "display/text_block.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

void count_status() {
    stat_own_able = 0;
    stat_own_leaders = 0;
    stat_enemy_able = 0;
    stat_enemy_leaders = 0;
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            for (int layer = 1; layer <= stack_layers; ++layer) {
                const int code = unit_board[column][row][layer];
                if (is_good_order(code)) {
                    ++stat_own_able;
                }
                if (is_leader(code)) {
                    ++stat_own_leaders;
                }
                // The report stops at 135: enemy codes 136..149 are in good order but unseen.
                if (in_band(code, 101, 135)) {
                    ++stat_enemy_able;
                }
                if (is_leader(code - side_offset)) {
                    ++stat_enemy_leaders;
                }
            }
        }
    }
}
