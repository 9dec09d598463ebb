/*
 * Keeps each drawing call as a fixed-size entry and the characters of all texts in one shared
 * string, so two frames compare call by call.
 */
#include "platform/raster/frame_record.h"

void FrameRecord::clear() {
    calls_.clear();
    texts_.clear();
}

void FrameRecord::add_clear() {
    calls_.push_back({});
}

void FrameRecord::add_image(int handle, const Picture* picture, long long left, long long top) {
    calls_.push_back({DrawCall::Kind::image, handle, picture, left, top});
}

void FrameRecord::add_line(long long x, long long y, long long end_x, long long end_y, int last) {
    calls_.push_back({DrawCall::Kind::line, last, nullptr, x, y, end_x, end_y});
}

void FrameRecord::add_text(std::string_view text, long long left, long long top) {
    // The offset is taken before the append: after "Score", "Hi" gets text_from 5 and text_size 2.
    calls_.push_back({DrawCall::Kind::text, 0, nullptr, left, top, 0, 0,
                      static_cast<uint32_t>(texts_.size()), static_cast<uint32_t>(text.size())});
    texts_.append(text);
}

// The view points into texts_, so a later add_text or clear can invalidate it.
std::string_view FrameRecord::text_of(const DrawCall& call) const {
    return std::string_view(texts_).substr(call.text_from, call.text_size);
}

// Fields a kind does not use hold defaults, so they compare equal. Texts match by characters, not
// by offset.
bool FrameRecord::same_call(std::size_t i, const FrameRecord& other, std::size_t j) const {
    const DrawCall& mine = calls_[i];
    const DrawCall& theirs = other.calls_[j];
    return mine.kind == theirs.kind && mine.handle == theirs.handle &&
           mine.picture == theirs.picture && mine.a == theirs.a && mine.b == theirs.b &&
           mine.c == theirs.c && mine.d == theirs.d &&
           (mine.kind != DrawCall::Kind::text || text_of(mine) == other.text_of(theirs));
}
