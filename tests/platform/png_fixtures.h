#pragma once
// Small PNG files written with libpng's classic interface, which can write every colour
// type, depth and tRNS chunk the loader must read.
#include <cstdint>
#include <string>
#include <vector>

struct PngFixture {
    int width = 1;
    int height = 1;
    int color_type = 2;  // PNG_COLOR_TYPE_RGB
    int bit_depth = 8;
    std::vector<uint8_t> rows;                 // packed rows, as libpng expects them
    std::vector<uint8_t> palette;              // r, g, b per entry
    std::vector<uint8_t> palette_alpha;        // tRNS for a palette
    std::vector<uint16_t> transparent_colour;  // tRNS for grey (1 value) or RGB (3)
    bool interlaced = false;                   // Adam7: the rows are written in seven passes
    bool write_rows = true;  // false: the header only, as a file that lies about its size
};

// The whole file's bytes.
std::string encode_png(const PngFixture& fixture);
