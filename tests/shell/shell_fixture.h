#pragma once
// A fresh game in an empty temporary folder (so that no scenario or picture of the source
// tree is found), on the headless backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "shell/game_main.h"
#include "shell/mouse_to_hex.h"
#include "state/game_state.h"
#include "support/dice.h"
#include "support/stacks.h"
#include "support/temp_dir.h"

class ShellTest : public ::testing::Test {
  protected:
    ShellTest() {
        folder.enter();
        reset_game();
        reset_pictures();
        set_random_state(random_start_state);
        use_headless_backend({});
    }

    // Installs a script in the replay format.
    static void use_script(const std::string& text) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(parse_input_script(text, script, error)) << error;
        use_headless_backend(script);
    }

    // Runs the main loop on the script until it ends.
    static void play(const std::string& text) {
        use_script(text);
        run_main_loop();
    }

    TempDir folder;
};
