#pragma once
// Pictures as the raster draws them, and the handles the game keeps for them.
#include <cstdint>
#include <memory>
#include <vector>

// Larger pictures are refused before any pixel memory is taken: the game's largest is the
// 1024 x 768 screen.
constexpr int max_picture_side = 4096;

struct Picture {
    int width = 0;
    int height = 0;
    // Bilinear filtering only matters when a picture is drawn scaled, which the game never
    // does; the flag is kept so that the picture says what it was loaded with.
    bool filtered = false;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, row after row

    // The runs of pixels that drawing paints (alpha at least one half), so that a frame copies
    // runs instead of testing every pixel. Row y's runs are spans[row_spans[y]..row_spans[y+1]).
    struct Span {
        int32_t start;
        int32_t end;  // one past the last pixel
    };
    std::vector<Span> spans;
    std::vector<uint32_t> row_spans;
};

// Takes ownership, makes the picture's drawn pixels opaque and finds their runs, and gives
// the picture the next handle (1, 2, ...). Handles are never
// reused, not even after reset_pictures.
Picture* register_picture(std::unique_ptr<Picture> picture);

// nullptr for 0, for a handle never given and for one forgotten by reset_pictures.
const Picture* picture_from_handle(int handle);
