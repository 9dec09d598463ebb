#pragma once
// Pictures: files checked and decoded, kept as the raster draws them, under the game's handles.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen_size.h"

// Larger picture files are refused before any pixel memory is taken: nothing larger than
// the screen can be seen.
constexpr int max_picture_width = screen_width;
constexpr int max_picture_height = screen_height;
// Pictures made from pixels (tests) may be larger, to be drawn partly off the screen.
constexpr int max_picture_side = 4096;

// Values that several pictures may share and none may change: a file loaded into several
// handles is decoded once.
template <typename T>
class SharedArray {
  public:
    SharedArray() = default;
    explicit SharedArray(std::vector<T> values)
        : values_(std::make_shared<const std::vector<T>>(std::move(values))) {}

    const T* data() const { return values_ ? values_->data() : nullptr; }
    std::size_t size() const { return values_ ? values_->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t i) const { return (*values_)[i]; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }

  private:
    std::shared_ptr<const std::vector<T>> values_;
};

struct Picture {
    int width = 0;
    int height = 0;
    SharedArray<uint32_t> pixels;  // 0xAARRGGBB, row after row

    // The runs of pixels that drawing paints (alpha at least one half), so that a frame copies
    // runs instead of testing every pixel. Row y's runs are spans[row_spans[y]..row_spans[y+1]).
    struct Span {
        int32_t start;
        int32_t end;  // one past the last pixel
    };
    SharedArray<Span> spans;
    SharedArray<uint32_t> row_spans;
};

// Makes the drawn pixels opaque, finds their runs, and gives the picture the next handle
// (1, 2, ...). Handles are never reused, not even after reset_pictures.
Picture* register_picture(int width, int height, std::vector<uint32_t> pixels);
// A picture of its own, with the next handle, sharing the pixels and runs of `shared`.
Picture* register_shared_picture(const Picture& shared);

// nullptr for 0, for a handle never given and for one forgotten by reset_pictures.
const Picture* picture_from_handle(int handle);

// Decoded files by content, so that a file loaded again (or a copy of it) is decoded once;
// emptied by reset_pictures. A file that gave no picture keeps why.
struct DecodedFile {
    bool known = false;
    const Picture* picture = nullptr;
    std::string problem;
};
DecodedFile find_decoded_file(const std::string& bytes);
void remember_decoded_file(const std::string& bytes, const Picture* picture,
                           const std::string& problem);

// Files by path, so that a file loaded into several handles is read, and reported, once;
// emptied by reset_pictures. nullptr for a file that gave no picture.
struct LoadedPath {
    bool known = false;
    const Picture* picture = nullptr;
};
LoadedPath find_loaded_path(const std::string& path);
void remember_loaded_path(const std::string& path, const Picture* picture);
// True when files were loaded since the start or reset_pictures and not one gave a picture.
bool no_loaded_file_gave_a_picture();

// A picture of one solid colour (0xAARRGGBB), for tests; returns its handle.
int create_solid_picture(int width, int height, uint32_t argb);
// A picture from pixels (0xAARRGGBB, row after row), for tests; returns its handle.
int create_picture(int width, int height, const std::vector<uint32_t>& argb);
// Forgets every picture; handles given before become invalid and draw nothing.
void reset_pictures();
