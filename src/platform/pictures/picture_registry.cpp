/*
 * Owns the pictures behind the handles and remembers which files have already been loaded. A new
 * picture has its runs found once and its arrays frozen; a shared one gets a slot and handle of
 * its own but points to the same arrays. Two maps, one by file content and one by path, answer
 * whether a file was seen before and with what result. They hold plain pointers to pictures owned
 * by the slots, so reset_pictures has to empty them together.
 */
#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "platform/pictures/picture.h"
#include "platform/platform.h"

namespace {

// Slot i holds the picture of handle i + 1; a forgotten picture leaves its slot empty.
std::vector<std::unique_ptr<Picture>> pictures;

// By hash and size of the file's bytes. Two files that differ yet collide would share a
// picture; only someone who writes the game's folder could make them, and they can put any
// picture there anyway.
std::map<std::pair<std::size_t, std::size_t>, DecodedFile> decoded_files;

// A null value is a file that was tried and gave no picture; a path not tried has no entry.
std::map<std::string, const Picture*> loaded_paths;

std::pair<std::size_t, std::size_t> file_key(const std::string& bytes) {
    return {std::hash<std::string_view>{}(bytes), bytes.size()};
}

constexpr uint32_t opaque = 0xFF000000u;

bool is_drawn(uint32_t pixel) {
    return (pixel >> 24) >= 128;
}

// Changes pixels in place by setting drawn ones to full alpha, so it must run before they are put
// into a SharedArray, which is read-only. spans must come in empty, since runs are appended and
// row_spans stores their positions.
void find_spans(int width, int height, std::vector<uint32_t>& pixels,
                std::vector<Picture::Span>& spans, std::vector<uint32_t>& row_spans) {
    row_spans.assign(static_cast<std::size_t>(height) + 1, 0);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
        row_spans[y] = static_cast<uint32_t>(spans.size());
        int x = 0;
        while (x < width) {
            while (x < width && !is_drawn(row[x])) {
                ++x;
            }
            const int start = x;
            while (x < width && is_drawn(row[x])) {
                row[x] |= opaque;
                ++x;
            }
            // A row that ends in undrawn pixels comes here with start equal to x, and adds no run.
            if (start < x) {
                spans.push_back({start, x});
            }
        }
    }
    // Marks the end of the bottom row's runs; a picture with nothing drawn has 0 in every entry.
    row_spans[height] = static_cast<uint32_t>(spans.size());
}

// The vector may move its pointers when it grows, but not the pictures themselves, so the returned
// address holds until reset_pictures.
Picture* keep(std::unique_ptr<Picture> picture) {
    pictures.push_back(std::move(picture));
    return pictures.back().get();
}

}  // namespace

// pixels must hold at least width times height values; the size is not checked here. The vector is
// the function's own, so making pixels opaque does not alter a caller's copy.
Picture* register_picture(int width, int height, std::vector<uint32_t> pixels) {
    std::vector<Picture::Span> spans;
    std::vector<uint32_t> row_spans;
    find_spans(width, height, pixels, spans, row_spans);
    auto picture = std::make_unique<Picture>();
    picture->width = width;
    picture->height = height;
    picture->pixels = SharedArray<uint32_t>(std::move(pixels));
    picture->spans = SharedArray<Picture::Span>(std::move(spans));
    picture->row_spans = SharedArray<uint32_t>(std::move(row_spans));
    return keep(std::move(picture));
}

// Copying a Picture copies only its size and the shared pointers to its arrays. The new object has
// its own address, which is what lets handle_from_object tell the two handles apart.
Picture* register_shared_picture(const Picture& shared) {
    return keep(std::make_unique<Picture>(shared));
}

// A file not seen before gives known = false; one that failed gives known = true with a null
// picture and its problem.
DecodedFile find_decoded_file(const std::string& bytes) {
    const auto found = decoded_files.find(file_key(bytes));
    return found == decoded_files.end() ? DecodedFile{} : found->second;
}

void remember_decoded_file(const std::string& bytes, const Picture* picture,
                           const std::string& problem) {
    decoded_files[file_key(bytes)] = {true, picture, problem};
}

LoadedPath find_loaded_path(const std::string& path) {
    const auto found = loaded_paths.find(path);
    if (found == loaded_paths.end()) {
        return {};
    }
    return {true, found->second};
}

void remember_loaded_path(const std::string& path, const Picture* picture) {
    loaded_paths[path] = picture;
}

// With no paths recorded all_of would be true, so the empty map is ruled out first.
bool no_loaded_file_gave_a_picture() {
    return !loaded_paths.empty() &&
           std::all_of(loaded_paths.begin(), loaded_paths.end(),
                       [](const auto& loaded) { return loaded.second == nullptr; });
}

const Picture* picture_from_handle(int handle) {
    if (handle < 1 || static_cast<std::size_t>(handle) > pictures.size()) {
        return nullptr;
    }
    return pictures[handle - 1].get();
}

int handle_from_object(Picture* picture) {
    // After reset_pictures the old slots are null, and a null argument would otherwise be given
    // the first one's handle.
    if (picture == nullptr) {
        return 0;
    }
    // Compared by address only: a pointer from before reset_pictures is never dereferenced.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].get() == picture) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

int create_picture(int width, int height, const std::vector<uint32_t>& argb) {
    // Sides are limited to 1..4096 and the pixel count must match exactly, because find_spans
    // relies on both; a refusal gives handle 0, which draws nothing.
    if (width < 1 || height < 1 || width > max_picture_side || height > max_picture_side ||
        argb.size() != static_cast<std::size_t>(width) * height) {
        return 0;
    }
    return handle_from_object(register_picture(width, height, argb));
}

int create_solid_picture(int width, int height, uint32_t argb) {
    // Checked before the vector is built, so a negative or huge side never becomes an allocation
    // size.
    if (width < 1 || height < 1 || width > max_picture_side || height > max_picture_side) {
        return 0;
    }
    return create_picture(width, height,
                          std::vector<uint32_t>(static_cast<std::size_t>(width) * height, argb));
}

// Slots are emptied, not erased: after three pictures and a reset the next handle is 4, and
// handles 1 to 3 give nullptr.
void reset_pictures() {
    for (auto& picture : pictures) {
        picture.reset();
    }
    decoded_files.clear();
    loaded_paths.clear();
}
