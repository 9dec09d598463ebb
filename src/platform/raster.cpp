/*
 * Keeps two frames of one size: the drawing calls write to the back buffer, and present_raster
 * copies it to the presented one, which stays still while the next is drawn. As it is a copy and
 * not a swap, the back buffer keeps its picture until clear_screen or reset_raster. Positions come
 * as real numbers, go through to_pixel and are clipped here, so callers may draw across the
 * screen's edges.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/font_8x16.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr std::size_t pixel_count = static_cast<std::size_t>(screen_width) * screen_height;

// Neither buffer changes size later, so the pointers handed out below stay valid through clears
// and presents.
std::vector<uint32_t> back_buffer(pixel_count, black);
std::vector<uint32_t> presented(pixel_count, black);

// Positions far outside any screen are drawn nowhere; the limit keeps the arithmetic
// below in range of a 64-bit integer.
constexpr double position_limit = 1e9;

// The negated test also turns down NaN, for which both comparisons are false. Halves round away
// from zero: 2.5 becomes 3 and -2.5 becomes -3. On failure `pixel` is left as it was.
bool to_pixel(double value, long long& pixel) {
    if (!(value > -position_limit && value < position_limit)) {
        return false;
    }
    pixel = std::llround(value);
    return true;
}

void plot(long long x, long long y) {
    if (x >= 0 && x < screen_width && y >= 0 && y < screen_height) {
        back_buffer[static_cast<std::size_t>(y) * screen_width + static_cast<std::size_t>(x)] =
            white;
    }
}

}  // namespace

void reset_raster() {
    std::fill(back_buffer.begin(), back_buffer.end(), black);
    std::fill(presented.begin(), presented.end(), black);
}

void present_raster() {
    std::copy(back_buffer.begin(), back_buffer.end(), presented.begin());
}

const uint32_t* back_buffer_pixels() {
    return back_buffer.data();
}

const uint32_t* presented_pixels() {
    return presented.data();
}

void clear_screen() {
    std::fill(back_buffer.begin(), back_buffer.end(), black);
}

void draw_image(int handle, double x, double y, int /*frame*/) {
    const Picture* picture = picture_from_handle(handle);
    long long left = 0;
    long long top = 0;
    if (picture == nullptr || !to_pixel(x, left) || !to_pixel(y, top)) {
        return;
    }
    // The visible part, in the picture's own coordinates: at left -10, a picture 50 wide is copied
    // from column 10 up to 50. Wholly off the screen, the range is empty and nothing is copied.
    const long long from_x = std::max(0LL, -left);
    const long long to_x = std::min<long long>(picture->width, screen_width - left);
    const long long from_y = std::max(0LL, -top);
    const long long to_y = std::min<long long>(picture->height, screen_height - top);
    for (long long py = from_y; py < to_y; ++py) {
        const uint32_t* source = picture->pixels.data() + py * picture->width;
        uint32_t* target = back_buffer.data() + (top + py) * screen_width;
        // Row py owns the spans from its own entry up to the next row's, so row_spans needs one
        // entry more than there are rows. Pixels outside the spans leave the back buffer as it is.
        for (uint32_t i = picture->row_spans[py]; i < picture->row_spans[py + 1]; ++i) {
            // From column 10 on, a span of 5 to 30 shrinks to 10 to 30, while one of 0 to 8 ends
            // before it starts and is skipped.
            const long long start = std::max<long long>(picture->spans[i].start, from_x);
            const long long end = std::min<long long>(picture->spans[i].end, to_x);
            if (start < end) {
                std::copy(source + start, source + end, target + (left + start));
            }
        }
    }
}

void draw_line(double x1, double y1, double x2, double y2, int last) {
    long long x = 0, y = 0, end_x = 0, end_y = 0;
    if (!to_pixel(x1, x) || !to_pixel(y1, y) || !to_pixel(x2, end_x) || !to_pixel(y2, end_y)) {
        return;
    }
    // A line wholly beside the screen plots nothing; skipping it saves the walk.
    if ((x < 0 && end_x < 0) || (y < 0 && end_y < 0) ||
        (x >= screen_width && end_x >= screen_width) ||
        (y >= screen_height && end_y >= screen_height)) {
        return;
    }
    // dy is kept negative so that one error term serves every direction. From 0,0 to 3,1 the error
    // starts at 2, and the walk plots 0,0, then 1,0, then 2,1, and stops at 3,1.
    const long long dx = std::llabs(end_x - x);
    const long long dy = -std::llabs(end_y - y);
    const long long step_x = x < end_x ? 1 : -1;
    const long long step_y = y < end_y ? 1 : -1;
    long long error = dx + dy;
    while (x != end_x || y != end_y) {
        plot(x, y);
        // Both tests need the error from before either step; that lets one pass move in x and y
        // together.
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += step_x;
        }
        if (twice <= dx) {
            error += dx;
            y += step_y;
        }
    }
    // The walk leaves out the end pixel, so a line of no length shows only when `last` is 1.
    if (last == 1) {
        plot(end_x, end_y);
    }
}

// Characters outside 32..127 keep their cell but paint nothing in it.
void draw_text(const std::string& text, double x, double y) {
    long long left = 0;
    long long top = 0;
    if (!to_pixel(x, left) || !to_pixel(y, top)) {
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        // Cells count bytes: a character of two bytes in UTF-8 leaves two empty cells.
        const long long cell_x = left + static_cast<long long>(i) * font_cell_width;
        if (code < font_first_char || code > font_last_char || cell_x >= screen_width) {
            continue;
        }
        const uint8_t* rows = font_8x16[code - font_first_char];
        for (int row = 0; row < font_cell_height; ++row) {
            for (int column = 0; column < font_cell_width; ++column) {
                // The highest bit is the leftmost pixel: 0xC0 paints columns 0 and 1.
                if (rows[row] & (0x80 >> column)) {
                    plot(cell_x + column, top + row);
                }
            }
        }
    }
}
