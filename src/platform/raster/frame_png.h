#pragma once
// A frame written as a picture file, for screenshots of replayed games.
#include <cstdint>
#include <string>

// Writes a whole frame (screen_width x screen_height pixels, 0xAARRGGBB) as an RGB PNG;
// false on failure.
bool save_frame_png(const std::string& path, const uint32_t* pixels);
