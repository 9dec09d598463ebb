/*
 * Turns a PngFixture into the bytes of a PNG file, held in memory. encode_png hands libpng the
 * header, then the optional palette and transparency, then the rows, while libpng passes its
 * output to append, which adds it to the result string. An error inside libpng ends the process
 * through fail, so encode_png has no failure to report.
 */
#include "png_fixtures.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// There is nothing to flush in a string, but a null here would select libpng's default, which
// treats the output pointer as a FILE.
void flush(png_structp) {}

// A fixture that libpng refuses is a fault of the test itself.
[[noreturn]] void fail(png_structp, png_const_charp message) {
    // libpng does not expect its error handler to return, hence the abort.
    std::fprintf(stderr, "writing a fixture: %s\n", message);
    std::abort();
}

}  // namespace

std::string encode_png(const PngFixture& f) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, append, flush);
    png_set_IHDR(png, info, f.width, f.height, f.bit_depth, f.color_type,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Takes whole triples; one or two values left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < f.palette.size(); i += 3) {
        palette.push_back({f.palette[i], f.palette[i + 1], f.palette[i + 2]});
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (!f.palette_alpha.empty()) {
        png_set_tRNS(png, info, f.palette_alpha.data(), static_cast<int>(f.palette_alpha.size()),
                     nullptr);
    }
    if (!f.transparent_colour.empty()) {
        png_color_16 colour{};
        // One value means grey; any other count is read as red, green and blue, so at least three
        // are needed.
        if (f.transparent_colour.size() == 1) {
            colour.gray = f.transparent_colour[0];
        } else {
            colour.red = f.transparent_colour[0];
            colour.green = f.transparent_colour[1];
            colour.blue = f.transparent_colour[2];
        }
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
    // Without the rows the output stops after the header chunks, with neither picture data nor an
    // end chunk.
    if (f.write_rows) {
        // Interlaced, libpng takes every row once per pass and keeps the pass's pixels of it.
        const int passes = png_set_interlace_handling(png);
        // The length of a row comes from the data, so rows must hold height rows of equal length:
        // 768 bytes over 16 rows give 48 each.
        const std::size_t stride = f.rows.size() / f.height;
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < f.height; ++y) {
                png_write_row(png, const_cast<png_bytep>(&f.rows[y * stride]));
            }
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return out;
}
