// PNG decoding through libpng's simplified API, which reports failures by its result rather
// than by longjmp, so nothing here can jump past a destructor.
#include <png.h>

#include "platform/picture.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t opaque = 0xFF000000u;

// Frees what libpng holds for the image whichever way the reading ends.
struct ImageReader {
    png_image image{};
    ImageReader() { image.version = PNG_IMAGE_VERSION; }
    ~ImageReader() { png_image_free(&image); }
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;
};

uint32_t to_argb(const png_byte* rgba) {
    return (static_cast<uint32_t>(rgba[3]) << 24) | (static_cast<uint32_t>(rgba[0]) << 16) |
           (static_cast<uint32_t>(rgba[1]) << 8) | rgba[2];
}

// Pictures without an alpha channel are masked by black; then every pixel is made either
// opaque or fully transparent at one half, which is all the drawing distinguishes.
void apply_mask(std::vector<uint32_t>& pixels, bool has_alpha) {
    for (uint32_t& pixel : pixels) {
        if (!has_alpha && (pixel & 0x00FFFFFFu) == 0) {
            pixel = 0;
        }
        pixel = (pixel >> 24) >= 128 ? (pixel | opaque) : (pixel & 0x00FFFFFFu);
    }
}

}  // namespace

// Every flags value loads with the default behaviour (black masking, filtering): the game
// passes only the default, -1.
Picture* load_image(const std::string& path, int /*flags*/) {
    ImageReader reader;
    png_image& image = reader.image;
    if (png_image_begin_read_from_file(&image, native_path(path).c_str()) == 0) {
        return nullptr;
    }
    if (image.width < 1 || image.height < 1 || image.width > max_picture_side ||
        image.height > max_picture_side) {
        return nullptr;
    }
    // Set for alpha channels and for a tRNS chunk alike; must be read before the format is
    // replaced by the one we want out.
    const bool has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
        return nullptr;
    }

    auto picture = std::make_unique<Picture>();
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->filtered = true;
    picture->pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
        picture->pixels[i] = to_argb(&rgba[i * 4]);
    }
    apply_mask(picture->pixels, has_alpha);
    return register_picture(std::move(picture));
}
