/*
 * Keeps pictures in slots that are never removed, so a handle, the slot's index plus one, is not
 * given twice. Registering a picture scans its pixels once for the runs to draw. The create
 * functions check the size, register the picture and then look up its handle by address.
 * reset_pictures frees the pictures but leaves their empty slots, and numbering goes on after
 * them.
 */
#include "platform/headless.h"
#include "platform/picture.h"
#include "platform/platform.h"

namespace {

// Slot i holds the picture of handle i + 1; a forgotten picture leaves its slot empty.
std::vector<std::unique_ptr<Picture>> pictures;

constexpr uint32_t opaque = 0xFF000000u;

// The top byte is alpha: 127 is skipped, 128 is drawn.
bool is_drawn(uint32_t pixel) {
    return (pixel >> 24) >= 128;
}

// For a row with alphas 0, 255, 255, 0, 200 the runs are {1, 3} and {4, 5}.
void find_spans(Picture& picture) {
    picture.spans.clear();
    picture.row_spans.assign(static_cast<std::size_t>(picture.height) + 1, 0);
    for (int y = 0; y < picture.height; ++y) {
        uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        picture.row_spans[y] = static_cast<uint32_t>(picture.spans.size());
        int x = 0;
        while (x < picture.width) {
            while (x < picture.width && !is_drawn(row[x])) {
                ++x;
            }
            const int start = x;
            while (x < picture.width && is_drawn(row[x])) {
                row[x] |= opaque;
                ++x;
            }
            // Undrawn pixels at the end of a row leave start equal to x, and no empty run is
            // stored.
            if (start < x) {
                picture.spans.push_back({start, x});
            }
        }
    }
    // The extra last entry closes the bottom row, so that row y can always read row_spans[y + 1].
    picture.row_spans[picture.height] = static_cast<uint32_t>(picture.spans.size());
}

}  // namespace

Picture* register_picture(std::unique_ptr<Picture> picture) {
    find_spans(*picture);
    pictures.push_back(std::move(picture));
    return pictures.back().get();
}

const Picture* picture_from_handle(int handle) {
    if (handle < 1 || static_cast<std::size_t>(handle) > pictures.size()) {
        return nullptr;
    }
    return pictures[handle - 1].get();
}

int handle_from_object(Picture* picture) {
    // Forgotten slots hold a null pointer too; without this test null would match one of them and
    // get its handle.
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
    // The scan reads width times height pixels, so a 2 x 3 picture must bring exactly 6.
    if (width < 1 || height < 1 || width > max_picture_side || height > max_picture_side ||
        argb.size() != static_cast<std::size_t>(width) * height) {
        return 0;
    }
    auto picture = std::make_unique<Picture>();
    picture->width = width;
    picture->height = height;
    picture->pixels = argb;
    return handle_from_object(register_picture(std::move(picture)));
}

int create_solid_picture(int width, int height, uint32_t argb) {
    if (width < 1 || height < 1 || width > max_picture_side || height > max_picture_side) {
        return 0;
    }
    return create_picture(width, height,
                          std::vector<uint32_t>(static_cast<std::size_t>(width) * height, argb));
}

void reset_pictures() {
    for (auto& picture : pictures) {
        picture.reset();
    }
}
