#pragma once
// The painter behind the raster: paints each drawing call into the back buffer, and flips.
// Positions are whole pixels already; the pictures are there.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/raster/raster.h"

struct Picture;

// Both frames black.
void painter_reset();
void painter_clear();
void painter_image(int handle, const Picture& picture, long long left, long long top);
void painter_line(long long x, long long y, long long end_x, long long end_y, int last);
void painter_text(std::string_view text, long long left, long long top);
// Makes the back buffer the presented frame; the back buffer keeps what was drawn.
void painter_present();

// The back buffer with every row written; the frame presented last.
const uint32_t* painter_back_buffer();
const uint32_t* painter_presented();

// See presented_changed_areas. Asked right after painter_present.
void painter_changed_areas(std::vector<FrameArea>& areas);
