/*
 * Scales the frame to the window with bilinear filtering, keeping its shape and leaving bars where
 * the shapes differ. A resize works out the viewport and, for each of its columns and rows, a tap:
 * the first frame pixel to read and the weight of the next one. Scaling then blends along rows
 * first and between two such rows second, using only these tables, so a resize must come before
 * any scaling or area lookup.
 */
#include "platform/presentation/letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Where each of `count` window pixels samples `source` frame pixels: at its centre, mapped
// back, between the two nearest frame pixel centres.
void make_taps(int source, int count, std::vector<int32_t>& first, std::vector<uint32_t>& weight) {
    first.resize(static_cast<std::size_t>(count));
    weight.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // (i + 1/2) * source / count - 1/2, in 1/256 of a frame pixel.
        const long long at = ((2LL * i + 1) * source * 256) / (2LL * count) - 128;
        if (at <= 0) {
            first[i] = 0;
            weight[i] = 0;
        } else if (at >= (source - 1) * 256LL) {
            // The last frame pixel always gets weight 0, so whoever reads first + 1 only for a
            // nonzero weight stays inside the frame.
            first[i] = source - 1;
            weight[i] = 0;
        } else {
            first[i] = static_cast<int32_t>(at / 256);
            weight[i] = static_cast<uint32_t>(at % 256);
        }
    }
}

// a and b mixed, b weighing `weight` / 256; opaque.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    // Red and blue share one multiplication: the weights add up to 256, so blue's sum is at most
    // 0xFF00 and cannot carry into red.
    const uint32_t red_blue =
        (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
    const uint32_t green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
    return 0xFF000000u | red_blue | green;
}

}  // namespace

void Letterbox::resize(int width, int height) {
    // As SDL_RenderSetLogicalSize does it, so that the pointer's positions match.
    const double want = static_cast<double>(screen_width) / screen_height;
    const double have = static_cast<double>(width) / height;
    if (std::fabs(want - have) < 0.0001) {
        viewport_ = {0, 0, width, height};
    } else if (want > have) {
        // The window is taller in proportion than the frame: full width, with bars above and
        // below.
        const double scale = static_cast<double>(width) / screen_width;
        const int h = static_cast<int>(std::floor(screen_height * scale));
        viewport_ = {0, (height - h) / 2, width, h};
    } else {
        const double scale = static_cast<double>(height) / screen_height;
        const int w = static_cast<int>(std::floor(screen_width * scale));
        viewport_ = {(width - w) / 2, 0, w, height};
    }
    std::vector<int32_t> first;
    std::vector<uint32_t> weight;
    make_taps(screen_width, viewport_.width, first, weight);
    columns_.resize(first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        columns_[i] = {first[i], weight[i]};
    }
    make_taps(screen_height, viewport_.height, first, weight);
    rows_.resize(first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        rows_[i] = {first[i], weight[i]};
    }
    for (std::vector<uint32_t>& row : across_) {
        row.assign(static_cast<std::size_t>(viewport_.width), 0);
    }
    across_row_[0] = across_row_[1] = -1;
}

namespace {

// The window pixels [from, to) along one axis whose taps reach frame pixels [first, end).
void reached(const std::vector<Letterbox::Tap>& taps, int first, int end, int& from, int& to) {
    using Tap = Letterbox::Tap;
    // A tap also reads first + 1 when its weight is nonzero. Taps never step backwards, which the
    // binary search needs. With taps (0, 0), (0, 64), (0, 192) and (1, 0), frame pixel 1 is
    // reached by window pixels 1 up to, not including, 4.
    from = static_cast<int>(
        std::partition_point(taps.begin(), taps.end(),
                             [&](const Tap& tap) { return tap.first + (tap.weight > 0) < first; }) -
        taps.begin());
    to = static_cast<int>(std::partition_point(taps.begin(), taps.end(),
                                               [&](const Tap& tap) { return tap.first < end; }) -
                          taps.begin());
}

}  // namespace

WindowRect Letterbox::window_area(const FrameArea& area) const {
    if (area.left >= area.right || area.top >= area.bottom) {
        return {};
    }
    int left = 0, right = 0, top = 0, bottom = 0;
    reached(columns_, area.left, area.right, left, right);
    reached(rows_, area.top, area.bottom, top, bottom);
    // In a shrunken picture some frame pixels are sampled by no tap, so even a nonempty area can
    // reach nothing.
    if (left >= right || top >= bottom) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

const uint32_t* Letterbox::across(const uint32_t* frame, int row, const WindowRect& part) {
    for (int i = 0; i < 2; ++i) {
        if (across_row_[i] == row) {
            return across_[i].data();
        }
    }
    // Rows are asked for top down: the upper of the two makes room.
    const int slot = across_row_[0] < across_row_[1] ? 0 : 1;
    across_row_[slot] = row;
    const uint32_t* source = frame + static_cast<std::size_t>(row) * screen_width;
    uint32_t* out = across_[slot].data();
    const Tap* tap = columns_.data() + part.x;
    for (int x = 0; x < part.width; ++x, ++tap) {
        const uint32_t left = source[tap->first];
        out[x] =
            tap->weight == 0 ? left | 0xFF000000u : mix(left, source[tap->first + 1], tap->weight);
    }
    return out;
}

void Letterbox::scale(const uint32_t* frame, const WindowRect& part, uint32_t* target, int pitch) {
    // The kept rows belong to one frame and one part, since they are stored from the part's left
    // edge; neither may carry over to another call.
    across_row_[0] = across_row_[1] = -1;
    const std::size_t bytes = static_cast<std::size_t>(part.width) * sizeof(uint32_t);
    for (int y = part.y; y < part.y + part.height; ++y) {
        // The part is relative to the viewport, and pitch counts pixels, not bytes.
        uint32_t* out =
            target + static_cast<std::ptrdiff_t>(viewport_.y + y) * pitch + viewport_.x + part.x;
        const Tap tap = rows_[static_cast<std::size_t>(y)];
        // At equal widths every column tap is its own pixel with weight 0, so the frame row needs
        // no horizontal pass.
        if (viewport_.width == screen_width && tap.weight == 0) {
            std::memcpy(out, frame + static_cast<std::size_t>(tap.first) * screen_width + part.x,
                        bytes);
            continue;
        }
        const uint32_t* upper = across(frame, tap.first, part);
        if (tap.weight == 0) {
            std::memcpy(out, upper, bytes);
            continue;
        }
        const uint32_t* lower = across(frame, tap.first + 1, part);
        for (int x = 0; x < part.width; ++x) {
            out[x] = mix(upper[x], lower[x], tap.weight);
        }
    }
}
