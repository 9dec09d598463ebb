// PNG decoding through libpng's simplified API, which reports failures by its result rather
// than by longjmp, so nothing here can jump past a destructor. The file is read whole and
// checked first (png_chunks), since that API offers no limits of its own.
#include <png.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/pictures/picture.h"
#include "platform/pictures/png_chunks.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t opaque = 0xFF000000u;

// The largest shipped picture is under 1 MB; a screen-sized picture of any kind fits.
constexpr std::size_t max_picture_file_bytes = std::size_t{4} << 20;

// Frees what libpng holds for the image whichever way the reading ends.
struct ImageReader {
    png_image image{};
    ImageReader() { image.version = PNG_IMAGE_VERSION; }
    ~ImageReader() { png_image_free(&image); }
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;
};

// The byte order in which libpng writes a pixel straight into an 0xAARRGGBB word.
constexpr png_uint_32 argb_words =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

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

std::string libpng_problem(const png_image& image) {
    return std::string("corrupt (libpng: ") + image.message + ")";
}

// The picture, or nullptr with why it gives none.
Picture* decode(const std::string& file, std::string& problem) {
    std::string png;
    if (const char* refused = png_image_chunks(file, png)) {
        problem = refused;
        return nullptr;
    }
    ImageReader reader;
    png_image& image = reader.image;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
        problem = libpng_problem(image);
        return nullptr;
    }
    if (image.width < 1 || image.height < 1 || image.width > max_picture_width ||
        image.height > max_picture_height) {
        problem = "larger than the screen";
        return nullptr;
    }
    // Set for alpha channels and for a tRNS chunk alike; must be read before the format is
    // replaced by the one we want out.
    const bool has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = argb_words;
    std::vector<uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        problem = libpng_problem(image);
        return nullptr;
    }
    apply_mask(pixels, has_alpha);
    return register_picture(static_cast<int>(image.width), static_cast<int>(image.height),
                            std::move(pixels));
}

// Every load has a handle of its own, sharing the pixels of the first.
Picture* share(const Picture* picture) {
    return picture == nullptr ? nullptr : register_shared_picture(*picture);
}

void report(const std::string& path, const std::string& problem) {
    std::fprintf(stderr, "%s: %s; ignored\n", native_path(path).c_str(), problem.c_str());
}

// Reads the file and decodes it unless the same bytes were decoded before; a file that gives
// no picture is said on standard error (read_whole_file says why it could not be read).
Picture* load_file(const std::string& path) {
    std::string file;
    if (!read_whole_file(path, max_picture_file_bytes, file)) {
        return nullptr;
    }
    const DecodedFile known = find_decoded_file(file);
    if (known.known) {
        if (known.picture == nullptr) {
            report(path, known.problem);
        }
        return share(known.picture);
    }
    std::string problem;
    Picture* picture = decode(file, problem);
    if (picture == nullptr) {
        report(path, problem);
    }
    remember_decoded_file(file, picture, problem);
    return picture;
}

}  // namespace

// Every flags value loads with the default behaviour (black masking): the game passes only
// the default, -1.
Picture* load_image(const std::string& path, int /*flags*/) {
    const std::string native = native_path(path);
    const LoadedPath loaded = find_loaded_path(native);
    if (loaded.known) {
        return share(loaded.picture);
    }
    Picture* picture = load_file(path);
    remember_loaded_path(native, picture);
    return picture;
}

void report_when_no_picture_loaded() {
    if (!no_loaded_file_gave_a_picture()) {
        return;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    std::fprintf(stderr,
                 "%s: not one picture could be read here; the game runs in its game folder, the "
                 "one with files/ and fx/ (run.sh starts it there)\n",
                 error ? "the working directory" : folder.c_str());
}
