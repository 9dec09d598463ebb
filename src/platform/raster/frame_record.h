#pragma once
// What a frame drew, call by call, so that a frame drawn like the one before can be told
// before a pixel of it is painted.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Picture;

struct DrawCall {
    enum class Kind : uint8_t { clear, image, line, text };
    Kind kind = Kind::clear;
    int handle = 0;  // image: the handle; line: `last`
    const Picture* picture = nullptr;
    // image and text: the top-left corner in a and b; line: from (a, b) to (c, d).
    long long a = 0, b = 0, c = 0, d = 0;
    // text: where its characters are kept in the record
    uint32_t text_from = 0;
    uint32_t text_size = 0;
};

class FrameRecord {
  public:
    void clear();
    void add_clear();
    void add_image(int handle, const Picture* picture, long long left, long long top);
    void add_line(long long x, long long y, long long end_x, long long end_y, int last);
    void add_text(std::string_view text, long long left, long long top);

    std::size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }
    const DrawCall& operator[](std::size_t i) const { return calls_[i]; }
    std::string_view text_of(const DrawCall& call) const;
    // Whether call i of this record and call j of the other draw the same.
    bool same_call(std::size_t i, const FrameRecord& other, std::size_t j) const;

  private:
    std::vector<DrawCall> calls_;
    std::string texts_;
};
