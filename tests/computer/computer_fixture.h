#pragma once
// A fresh game for every test: start values, the start dice, an empty board and the
// headless backend (every step of the computer's turn presents a frame).
#include <gtest/gtest.h>

#include "computer/move_search.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "support/stacks.h"

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        use_headless_backend({});
        reset_computer();
        set_random_state(random_start_state);
    }
};
