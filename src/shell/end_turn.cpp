#include "shell/end_turn.h"

#include "state/board_sweep.h"
#include "state/game_state.h"
#include "state/unit_codes.h"

namespace {

constexpr int player_stack_limit = 5;
constexpr int end_turn_compactions = 8;

// The computer keeps its fresh codes up to 111, not only its five kinds; codes from 2000 up
// are kept too.
constexpr int computer_kept_hi = side_offset + 11;
constexpr int purged_hi = 1999;

}  // namespace

void end_turn_processing() {
    turn_count += 1;
    // The limit comes first: it counts codes that the purge removes afterwards.
    enforce_stack_limit();
    purge_codes();
    for (int pass = 0; pass < end_turn_compactions; ++pass) {
        compact_stacks();
    }
}

void enforce_stack_limit() {
    for (int column = 1; column <= board_columns; ++column) {
        for (int row = 1; row <= board_rows; ++row) {
            int counted = 0;
            for (int layer = 1; layer <= stack_layers; ++layer) {
                int32_t& code = unit_board[column][row][layer];
                if (is_good_order(code)) {
                    counted += 1;
                    if (counted > player_stack_limit) {
                        code = 0;
                    }
                }
            }
        }
    }
}

// What survives: 0..5, 50..55, 100..111, 150..155 and 2000 up. So no unit outlives a turn in
// the moved band, and the fresh codes 13..15 and 113..115 never do.
void purge_codes() {
    for_each_stack_layer([](int32_t& code) {
        if (in_band(code, computer_kept_hi + 1, side_offset + good_order_hi)) {
            code = 0;
        }
        if (in_band(code, unit_kinds + 1, good_order_hi)) {
            code = 0;
        }
        if (in_band(code, side_offset + routed_band + unit_kinds + 1, purged_hi)) {
            code = 0;
        }
        if (in_band(code, routed_band + unit_kinds + 1, side_hi)) {
            code = 0;
        }
    });
}
