/*
 * Runs the cycle of clear, draw and flip, then passes the raster's verdict on the frame to
 * FramePresenter::next, which answers how much must be sent to the window. The presenter remembers
 * earlier calls, so each expectation depends on the flips, repaint() and forget() calls before it.
 */
#include "platform/presentation/frame_presenter.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/raster/raster.h"

namespace {

using Work = FramePresenter::Work;

// What the real backend does at each flip: the raster tells whether the frame changed.
class Presenting : public ::testing::Test {
  protected:
    void SetUp() override {
        use_headless_backend({});
        square = create_solid_picture(10, 10, 0xFF336699u);
    }

    Work flip(int x, bool clear = true) {
        if (clear) {
            clear_screen();
        }
        draw_image(square, x, 5, 0);
        flip_screen(-1);
        // The raster has to be asked after the flip and before anything is drawn for the next
        // frame; the last test shows the answer turning to changed after that.
        return presenter.next(presented_frame_changed());
    }

    FramePresenter presenter;
    int square = 0;
};

TEST_F(Presenting, AnUnchangedFrameIsNotUploadedAgainAChangedOneIs) {
    EXPECT_EQ(flip(5), Work::upload) << "the first frame";
    EXPECT_EQ(flip(5), Work::nothing);
    EXPECT_EQ(flip(5, false), Work::nothing) << "the same frame drawn without a clear";
    EXPECT_EQ(flip(6), Work::upload_changes);
    EXPECT_EQ(flip(6), Work::nothing);
    clear_screen();
    draw_image(square, 6, 5, 0);
    draw_line(1023, 767, 1023, 767, 1);  // one pixel in the last corner
    flip_screen(-1);
    EXPECT_EQ(presenter.next(presented_frame_changed()), Work::upload_changes);
    // One changed pixel is reported as a whole 32 by 32 block with exclusive ends: 1024 - 992 = 32
    // and 768 - 736 = 32.
    EXPECT_EQ(presented_changed_areas(), (std::vector<FrameArea>{{992, 736, 1024, 768}}));
}

TEST_F(Presenting, AnExposeRepaintsOnceAndALostTextureUploadsAgain) {
    flip(5);
    presenter.repaint();
    EXPECT_EQ(flip(5), Work::repaint);
    EXPECT_EQ(flip(5), Work::nothing);
    presenter.repaint();
    EXPECT_EQ(flip(7), Work::upload) << "a changed frame after an expose: the whole window";
    EXPECT_EQ(flip(7), Work::nothing);
    // The frame stays the same, yet after this a full upload is due, not a repaint.
    presenter.forget();
    EXPECT_EQ(flip(7), Work::upload);
    EXPECT_EQ(flip(8), Work::upload_changes);
}

TEST_F(Presenting, OnceTheNextFrameIsDrawnTheRasterCannotTellAndSaysChanged) {
    flip(5);
    flip(5);
    EXPECT_FALSE(presented_frame_changed());
    draw_line(0, 0, 5, 0, 1);
    EXPECT_TRUE(presented_frame_changed());
}

}  // namespace
