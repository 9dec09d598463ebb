#pragma once
// The frame scaled to a window of any size, as SDL's logical size places it: as large as fits,
// centred, black bars beside or above it, filtered linearly. Each window pixel is worked out
// from the frame alone, the same way whichever rows are asked for, so that rows scaled again
// after a change meet the rows left standing without a seam.
#include <cstdint>
#include <vector>

#include "platform/raster/raster.h"

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Letterbox {
  public:
    // A window of width x height pixels.
    void resize(int width, int height);
    // Where the frame lands in the window.
    const WindowRect& viewport() const { return viewport_; }
    // The pixels of the viewport (x and y from its top-left corner) that show any pixel of
    // the frame's area; empty for an empty area.
    WindowRect window_area(const FrameArea& area) const;
    // Scales the frame (0xAARRGGBB, screen_width x screen_height) into that part of the
    // viewport of `target`, the window's top-left pixel, `pitch` pixels a row. The target
    // takes 0xFFRRGGBB.
    void scale(const uint32_t* frame, const WindowRect& part, uint32_t* target, int pitch);

    // Where a window pixel samples the frame, along one axis.
    struct Tap {
        int32_t first;    // the frame pixel left of (above) the sample
        uint32_t weight;  // of the next one, out of 256
    };

  private:
    // Frame row `row` scaled across the columns of `part`.
    const uint32_t* across(const uint32_t* frame, int row, const WindowRect& part);

    WindowRect viewport_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    // Frame rows scaled across, the last two asked for while scaling one part.
    std::vector<uint32_t> across_[2];
    int across_row_[2] = {-1, -1};
};
