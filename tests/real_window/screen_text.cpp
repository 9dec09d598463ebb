// Reads the game's text back from a screenshot: each 8 x 16 cell is matched against the
// built-in font, as the raster paints it (white where a glyph's bit is set).
//
//     screen_text FILE.png X Y COUNT     prints the COUNT characters whose cells start at (X, Y)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/pictures/picture.h"
#include "platform/platform.h"
#include "platform/raster/font_8x16.h"

namespace {

bool is_white(uint32_t argb) {
    return ((argb >> 16) & 0xFF) >= 0xF0 && ((argb >> 8) & 0xFF) >= 0xF0 && (argb & 0xFF) >= 0xF0;
}

// The glyph whose pixels are all white in the cell and that leaves the fewest other white
// pixels there; '?' when no glyph fits.
char read_cell(const Picture& shot, int left, int top) {
    char best = '?';
    int best_stray = font_cell_width * font_cell_height + 1;
    for (int code = font_first_char; code <= font_last_char; ++code) {
        const uint8_t* rows = font_8x16[code - font_first_char];
        bool fits = true;
        int stray = 0;
        for (int row = 0; row < font_cell_height && fits; ++row) {
            for (int column = 0; column < font_cell_width; ++column) {
                const int x = left + column;
                const int y = top + row;
                const bool white =
                    x >= 0 && y >= 0 && x < shot.width && y < shot.height &&
                    is_white(shot.pixels[static_cast<std::size_t>(y) * shot.width + x]);
                const bool set = (rows[row] & (0x80 >> column)) != 0;
                if (set && !white) {
                    fits = false;
                    break;
                }
                stray += !set && white ? 1 : 0;
            }
        }
        if (fits && stray < best_stray) {
            best = static_cast<char>(code);
            best_stray = stray;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: screen_text FILE.png X Y COUNT\n");
        return 2;
    }
    const Picture* shot = load_image(argv[1], default_image_flags);
    if (shot == nullptr) {
        std::fprintf(stderr, "screen_text: cannot read %s\n", argv[1]);
        return 2;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const int count = std::atoi(argv[4]);
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += read_cell(*shot, x + i * font_cell_width, y);
    }
    std::printf("%s\n", text.c_str());
    return 0;
}
