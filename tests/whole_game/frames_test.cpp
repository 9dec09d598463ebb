// Every frame the raster presents, hashed, on the shipped battle (the main loop's frames and a
// whole computer's turn) and with every hex full. The values were taken with the plain raster
// of before (a clear filling black, every picture copied run by run, the flip copying the
// frame), so a cheaper raster has to draw the very same pixels. Pictures drawn differently by
// the art generator change them too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "computer/computer_turn.h"
#include "computer/move_search.h"
#include "display/redraw_frame.h"
#include "display/screen.h"
#include "display/units.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/raster/raster.h"
#include "state/game_state.h"
#include "support/game_pictures.h"

namespace {

uint64_t frames_hash = 0;
long frames_hashed = 0;

// FNV-1a over every pixel of every presented frame, in order.
void hash_presented_frame(int sync) {
    headless_backend().present(sync);
    const uint32_t* pixels = presented_pixels();
    for (int i = 0; i < screen_width * screen_height; ++i) {
        frames_hash = (frames_hash ^ pixels[i]) * 0x100000001B3ull;
    }
    ++frames_hashed;
}

class Frames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start_shipped_battle()) << "the game folder " << GAME_DIR;
        static Backend hashing = headless_backend();
        hashing.present = hash_presented_frame;
        install_backend(hashing);
        frames_hash = 0xCBF29CE484222325ull;
        frames_hashed = 0;
    }
    void TearDown() override { install_backend(headless_backend()); }

    static void main_loop_frame() {
        clear_screen();
        draw_screen();
        draw_stack_strips();
        flip_screen(-1);
    }
};

TEST_F(Frames, TheShippedBattleAndTheComputersTurnArePixelForPixelAsBefore) {
    main_loop_frame();
    main_loop_frame();
    phase = phase_fight;
    ai_pick_x = 0;
    ai_pick_y = 0;
    ai_fail_count = 0;
    set_random_state(20251221);
    computer_turn();
    main_loop_frame();
    EXPECT_EQ(frames_hashed, 309);
    EXPECT_EQ(frames_hash, 8510853101783966048u);
}

TEST_F(Frames, EveryHexFullIsPixelForPixelAsBefore) {
    fill_every_hex();
    main_loop_frame();
    redraw_frame();
    sel_x = 9;
    sel_y = 5;
    target_x = 10;
    target_y = 5;
    redraw_frame();
    main_loop_frame();
    clear_screen();
    flip_screen(-1);  // a frame of nothing but the clear
    redraw_frame();   // drawn over the black
    EXPECT_EQ(frames_hashed, 6);
    EXPECT_EQ(frames_hash, 9146532429068508914u);
}

}  // namespace
