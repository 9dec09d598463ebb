#include "platform/raster/painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/pictures/picture.h"
#include "platform/raster/font_8x16.h"

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr std::size_t pixel_count = static_cast<std::size_t>(screen_width) * screen_height;

std::vector<uint32_t> back_buffer(pixel_count, black);
std::vector<uint32_t> presented(pixel_count, black);

// The back buffer's rows from `valid_rows` down are not written yet: they hold black after a
// clear, or the frame presented last after a flip. Most frames begin with pictures that cover
// whole rows (the board, the panel), and those rows are then never filled at all.
int valid_rows = screen_height;
enum class Stale { black, presented } stale_rows = Stale::black;
// Right after a flip, until anything is written, the back buffer still holds the frame
// presented before the one now presented.
bool holds_previous_frame = false;
// Where the frame stands with its background; see Background below.
enum class Composing { no, repeating, recording } composing = Composing::no;

void fill_stale_rows(int from, int to) {
    uint32_t* target = back_buffer.data() + static_cast<std::size_t>(from) * screen_width;
    const std::size_t count = static_cast<std::size_t>(to - from) * screen_width;
    if (stale_rows == Stale::black) {
        std::fill(target, target + count, black);
    } else {
        const uint32_t* source = presented.data() + static_cast<std::size_t>(from) * screen_width;
        std::copy(source, source + count, target);
    }
}

// Before anything is written into rows [from, to) of the back buffer.
void write_rows(long long from, long long to) {
    holds_previous_frame = false;
    if (to > valid_rows && from < to) {
        // The background would hold what the frame before left.
        composing = Composing::no;
        fill_stale_rows(valid_rows, screen_height);
        valid_rows = screen_height;
    }
}

void plot(long long x, long long y) {
    if (x >= 0 && x < screen_width && y >= 0 && y < screen_height) {
        back_buffer[static_cast<std::size_t>(y) * screen_width + static_cast<std::size_t>(x)] =
            white;
    }
}

// Whether the picture paints every pixel of the screen's rows [from_y, to_y) of its own.
bool covers_whole_rows(const Picture& picture, long long left, long long from_y, long long to_y) {
    if (left > 0 || left + picture.width < screen_width) {
        return false;
    }
    for (long long py = from_y; py < to_y; ++py) {
        const uint32_t first = picture.row_spans[py];
        if (picture.row_spans[py + 1] != first + 1 || picture.spans[first].start > -left ||
            picture.spans[first].end < screen_width - left) {
            return false;
        }
    }
    return true;
}

void copy_run(const uint32_t* from, const uint32_t* to, uint32_t* target) {
    // Most runs of the thin pictures (the grid, the frames) are a pixel or two: a call to
    // memmove costs more than the copy.
    if (to - from <= 4) {
        while (from != to) {
            *target++ = *from++;
        }
    } else {
        std::copy(from, to, target);
    }
}

// Draws a picture whose top-left corner lands on (left, top).
void paint(const Picture& picture, long long left, long long top) {
    const long long from_x = std::max(0LL, -left);
    const long long to_x = std::min<long long>(picture.width, screen_width - left);
    const long long from_y = std::max(0LL, -top);
    const long long to_y = std::min<long long>(picture.height, screen_height - top);
    if (from_x >= to_x || from_y >= to_y) {
        return;
    }
    if (top + to_y > valid_rows && top + from_y <= valid_rows &&
        covers_whole_rows(picture, left, from_y, to_y)) {
        // The stale rows it reaches are painted over whole.
        holds_previous_frame = false;
        valid_rows = static_cast<int>(top + to_y);
    } else {
        write_rows(top + from_y, top + to_y);
    }
    const bool inside = from_x == 0 && to_x == picture.width;
    for (long long py = from_y; py < to_y; ++py) {
        const uint32_t* source = picture.pixels.data() + py * picture.width;
        uint32_t* target = back_buffer.data() + (top + py) * screen_width;
        const Picture::Span* span = picture.spans.data() + picture.row_spans[py];
        const Picture::Span* end = picture.spans.data() + picture.row_spans[py + 1];
        if (inside) {
            for (; span != end; ++span) {
                copy_run(source + span->start, source + span->end, target + left + span->start);
            }
            continue;
        }
        for (; span != end; ++span) {
            const long long start = std::max<long long>(span->start, from_x);
            const long long stop = std::min<long long>(span->end, to_x);
            if (start < stop) {
                copy_run(source + start, source + stop, target + (left + start));
            }
        }
    }
}

// The frame's background: the pictures drawn from a wholly stale frame until their rows cover
// the screen (the board, the zone lines, the grid, the panel). It is the same every frame, so
// it is composed once and copied afterwards. While a frame repeats it, its pictures are only
// counted; on the first difference the ones counted are drawn after all.
struct PlacedPicture {
    int handle;
    const Picture* picture;
    long long left;
    long long top;
    bool operator==(const PlacedPicture&) const = default;
};

struct Background {
    std::vector<PlacedPicture> pictures;
    std::vector<uint32_t> pixels;
};

Background background;
std::size_t repeated = 0;
std::vector<PlacedPicture> recorded;

// Ends the background's phase of the frame, drawing what was only counted.
void stop_composing() {
    if (composing == Composing::repeating) {
        for (std::size_t i = 0; i < repeated; ++i) {
            paint(*background.pictures[i].picture, background.pictures[i].left,
                  background.pictures[i].top);
        }
    }
    composing = Composing::no;
}

void draw_placed(const PlacedPicture& placed) {
    if (composing == Composing::no && valid_rows == 0) {
        composing = background.pictures.empty() ? Composing::recording : Composing::repeating;
        repeated = 0;
        recorded.clear();
    }
    if (composing == Composing::repeating) {
        if (background.pictures[repeated] == placed) {
            if (++repeated == background.pictures.size()) {
                std::copy(background.pixels.begin(), background.pixels.end(), back_buffer.begin());
                valid_rows = screen_height;
                holds_previous_frame = false;
                composing = Composing::no;
            }
            return;
        }
        recorded.assign(background.pictures.begin(), background.pictures.begin() + repeated);
        stop_composing();
        composing = Composing::recording;
    }
    paint(*placed.picture, placed.left, placed.top);
    if (composing == Composing::recording) {
        recorded.push_back(placed);
        if (valid_rows == screen_height) {
            background.pictures = recorded;
            background.pixels = back_buffer;
            composing = Composing::no;
        }
    }
}

}  // namespace

void painter_reset() {
    composing = Composing::no;
    background = Background{};
    std::fill(back_buffer.begin(), back_buffer.end(), black);
    std::fill(presented.begin(), presented.end(), black);
    valid_rows = screen_height;
    holds_previous_frame = false;
}

// The new frame is the back buffer; the old presented frame becomes the back buffer's memory,
// its rows all stale until drawn over, so that flipping copies nothing.
void painter_present() {
    stop_composing();
    if (valid_rows < screen_height) {
        fill_stale_rows(valid_rows, screen_height);
    }
    back_buffer.swap(presented);
    valid_rows = 0;
    stale_rows = Stale::presented;
    holds_previous_frame = true;
}

void painter_changed_areas(std::vector<FrameArea>& areas) {
    areas.clear();
    if (!holds_previous_frame) {
        areas.push_back({0, 0, screen_width, screen_height});
        return;
    }
    constexpr int tile = changed_tile_size;
    constexpr int tiles_across = (screen_width + tile - 1) / tile;
    for (int top = 0; top < screen_height; top += tile) {
        const int bottom = std::min(top + tile, screen_height);
        bool changed[tiles_across] = {};
        int found = 0;
        for (int y = top; y < bottom && found < tiles_across; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * screen_width;
            for (int t = 0; t < tiles_across; ++t) {
                if (changed[t]) {
                    continue;
                }
                const int left = t * tile;
                const std::size_t bytes =
                    static_cast<std::size_t>(std::min(tile, screen_width - left)) *
                    sizeof(uint32_t);
                if (std::memcmp(back_buffer.data() + row + left, presented.data() + row + left,
                                bytes) != 0) {
                    changed[t] = true;
                    ++found;
                }
            }
        }
        for (int t = 0; t < tiles_across; ++t) {
            if (!changed[t]) {
                continue;
            }
            const int left = t * tile;
            const int right = std::min(left + tile, screen_width);
            if (!areas.empty() && areas.back().top == top && areas.back().right == left) {
                areas.back().right = right;
            } else {
                areas.push_back({left, top, right, bottom});
            }
        }
    }
}

const uint32_t* painter_back_buffer() {
    stop_composing();
    write_rows(0, screen_height);
    return back_buffer.data();
}

const uint32_t* painter_presented() {
    return presented.data();
}

void painter_clear() {
    // What the background's phase only counted is cleared anyway.
    composing = Composing::no;
    valid_rows = 0;
    stale_rows = Stale::black;
}

void painter_image(int handle, const Picture& picture, long long left, long long top) {
    draw_placed({handle, &picture, left, top});
}

void painter_line(long long x, long long y, long long end_x, long long end_y, int last) {
    stop_composing();
    write_rows(std::max(0LL, std::min(y, end_y)),
               std::min<long long>(screen_height, std::max(y, end_y) + 1));
    const long long dx = std::llabs(end_x - x);
    const long long dy = -std::llabs(end_y - y);
    const long long step_x = x < end_x ? 1 : -1;
    const long long step_y = y < end_y ? 1 : -1;
    long long error = dx + dy;
    while (x != end_x || y != end_y) {
        plot(x, y);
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
    if (last == 1) {
        plot(end_x, end_y);
    }
}

void painter_text(std::string_view text, long long left, long long top) {
    stop_composing();
    write_rows(std::max(0LL, top), std::min<long long>(screen_height, top + font_cell_height));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        const long long cell_x = left + static_cast<long long>(i) * font_cell_width;
        if (code < font_first_char || code > font_last_char || cell_x >= screen_width) {
            continue;
        }
        const uint8_t* rows = font_8x16[code - font_first_char];
        for (int row = 0; row < font_cell_height; ++row) {
            for (int column = 0; column < font_cell_width; ++column) {
                if (rows[row] & (0x80 >> column)) {
                    plot(cell_x + column, top + row);
                }
            }
        }
    }
}
