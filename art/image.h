#pragma once
// An RGBA picture in memory, the canvas every drawing routine of the generator works on.
#include <cstdint>
#include <string>
#include <vector>

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Colour clear_colour{0, 0, 0, 0};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // row after row
};

Image make_image(int width, int height, Colour fill = clear_colour);

bool inside(const Image& image, int x, int y);
Colour get_pixel(const Image& image, int x, int y);
// Both do nothing outside the picture.
void set_pixel(Image& image, int x, int y, Colour colour);
// Mixes colour over the pixel by weight 0..1; the pixel keeps its own alpha unless it was clear.
void blend_pixel(Image& image, int x, int y, Colour colour, double weight);

void fill_rect(Image& image, int x, int y, int w, int h, Colour colour);
// Copies the opaque pixels of source with its top-left corner at (x, y).
void paste(Image& target, const Image& source, int x, int y);

Colour mix(Colour a, Colour b, double weight_of_b);
Colour shade(Colour c, double factor);  // factor < 1 darkens, > 1 lightens

// Writes an 8-bit RGBA PNG; false on failure.
bool write_png(const std::string& path, const Image& image);
