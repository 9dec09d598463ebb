#pragma once
// A fresh game for every test: start values, the start dice, an empty board and the
// headless backend (every step of the computer's turn presents a frame).
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "computer/move_search.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "state/game_state.h"

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        use_headless_backend({});
        reset_game_state();
        set_random_state(random_start_state);
        ai_pick_x = 0;
        ai_pick_y = 0;
        ai_fail_count = 0;
    }

    // Puts codes into layers 1, 2, ... of a cell.
    static void put_stack(int column, int row, std::initializer_list<int32_t> codes) {
        int layer = 1;
        for (int32_t code : codes) {
            unit_board[column][row][layer++] = code;
        }
    }

    // Layers 1..8 of a cell.
    static std::array<int32_t, 8> stack_of(int column, int row) {
        std::array<int32_t, 8> stack{};
        for (int layer = 1; layer <= stack_layers; ++layer) {
            stack[layer - 1] = unit_board[column][row][layer];
        }
        return stack;
    }
};
