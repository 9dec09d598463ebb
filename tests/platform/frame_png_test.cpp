/*
 * Saves a frame drawn with the headless backend and loads it back through the game's own picture
 * loader, so that writer and reader are checked against each other.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/raster/frame_png.h"
#include "platform/raster/raster.h"
#include "support/temp_dir.h"

namespace {

TEST(FramePng, WritesTheFrameAsAnRgbPictureThatLoadsBack) {
    use_headless_backend({});
    draw_image(create_solid_picture(10, 10, 0xFF336699), 5, 5, 0);
    // The line reaches the last pixel, (1023, 767), so the check of that index below covers the
    // far end of the file.
    draw_line(0, 767, 1023, 767, 1);
    flip_screen(-1);
    TempDir dir;
    const std::string path = (dir.path() / "frame.png").string();
    ASSERT_TRUE(save_frame_png(path, presented_pixels()));
    const Picture* picture = load_image(path, default_image_flags);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, screen_width);
    EXPECT_EQ(picture->height, screen_height);
    // The square covers 5 to 14 both ways, so (6, 6) lies inside it.
    EXPECT_EQ(picture->pixels[6 * screen_width + 6], 0xFF336699u);
    EXPECT_EQ(picture->pixels[767 * screen_width + 1023], 0xFFFFFFFFu);
    // Written without alpha, so the loader masks the black.
    EXPECT_EQ(picture->pixels[0] >> 24, 0u);
}

TEST(FramePng, ReportsWhatItCannotWrite) {
    use_headless_backend({});
    TempDir dir;
    EXPECT_FALSE(
        save_frame_png((dir.path() / "no" / "such" / "frame.png").string(), presented_pixels()));
    // The folder is writable here; the null pixels alone cause the refusal.
    EXPECT_FALSE(save_frame_png((dir.path() / "frame.png").string(), nullptr));
}

}  // namespace
