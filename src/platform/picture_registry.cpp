#include "platform/headless.h"
#include "platform/picture.h"
#include "platform/platform.h"

namespace {

// Slot i holds the picture of handle i + 1; a forgotten picture leaves its slot empty.
std::vector<std::unique_ptr<Picture>> pictures;

}  // namespace

Picture* register_picture(std::unique_ptr<Picture> picture) {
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
