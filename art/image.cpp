/*
 * Holds the pixel operations that the drawing code builds on, and the PNG output. Writes are
 * checked against the picture's bounds, so shapes may run over the edge and are simply cut off.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <cmath>

Image make_image(int width, int height, Colour fill) {
    Image image;
    image.width = width;
    image.height = height;
    // Widened before multiplying, so a large picture does not overflow int.
    image.pixels.assign(static_cast<size_t>(width) * height, fill);
    return image;
}

bool inside(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

Colour get_pixel(const Image& image, int x, int y) {
    if (!inside(image, x, y)) {
        return clear_colour;
    }
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

void set_pixel(Image& image, int x, int y, Colour colour) {
    if (inside(image, x, y)) {
        image.pixels[static_cast<size_t>(y) * image.width + x] = colour;
    }
}

// Rounds to nearest and clamps, so results outside 0 to 255 saturate and do not wrap.
static uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// A weight of 0 gives a and 1 gives b; alpha is mixed like the colours.
Colour mix(Colour a, Colour b, double w) {
    return {channel(a.r + (b.r - a.r) * w), channel(a.g + (b.g - a.g) * w),
            channel(a.b + (b.b - a.b) * w), channel(a.a + (b.a - a.a) * w)};
}

Colour shade(Colour c, double factor) {
    if (factor <= 1.0) {
        return {channel(c.r * factor), channel(c.g * factor), channel(c.b * factor), c.a};
    }
    const double t = factor - 1.0;
    return {channel(c.r + (255 - c.r) * t), channel(c.g + (255 - c.g) * t),
            channel(c.b + (255 - c.b) * t), c.a};
}

void blend_pixel(Image& image, int x, int y, Colour colour, double weight) {
    if (!inside(image, x, y)) {
        return;
    }
    Colour& p = image.pixels[static_cast<size_t>(y) * image.width + x];
    // A clear pixel has no colour worth mixing, and its stored black would darken the result, so
    // it takes the new colour whole, whatever the weight.
    if (p.a == 0) {
        p = colour;
        return;
    }
    const uint8_t alpha = p.a;
    p = mix(p, colour, std::clamp(weight, 0.0, 1.0));
    p.a = alpha;
}

void fill_rect(Image& image, int x, int y, int w, int h, Colour colour) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            set_pixel(image, i, j, colour);
        }
    }
}

void paste(Image& target, const Image& source, int x, int y) {
    for (int j = 0; j < source.height; ++j) {
        for (int i = 0; i < source.width; ++i) {
            const Colour c = get_pixel(source, i, j);
            // A cut-off, not a blend: pixels below half alpha leave the target as it was.
            if (c.a >= 128) {
                set_pixel(target, x + i, y + j, c);
            }
        }
    }
}

bool write_png(const std::string& path, const Image& image) {
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(image.width);
    out.height = static_cast<png_uint_32>(image.height);
    out.format = PNG_FORMAT_RGBA;
    // The pixels go out as they lie in memory, so Colour must stay four bytes in the order r, g,
    // b, a. A row stride of 0 tells libpng that the rows are packed without gaps.
    const int ok = png_image_write_to_file(&out, path.c_str(), 0, image.pixels.data(), 0, nullptr);
    png_image_free(&out);
    return ok != 0;
}
