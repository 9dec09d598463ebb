/*
 * Repacks a frame's 32-bit pixels into three bytes each, red first, and has libpng's simplified
 * API write them out in one call.
 */
#include <png.h>

#include <vector>

#include "platform/raster/frame_png.h"
#include "platform/screen_size.h"

bool save_frame_png(const std::string& path, const uint32_t* pixels) {
    if (pixels == nullptr) {
        return false;
    }
    std::vector<png_byte> rgb(static_cast<std::size_t>(screen_width) * screen_height * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(screen_width) * screen_height; ++i) {
        // The casts keep only the low eight bits, so 0xFF102030 becomes 0x10, 0x20, 0x30 and alpha
        // is dropped.
        rgb[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = screen_width;
    image.height = screen_height;
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 means rows packed without padding, as in rgb.
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}
