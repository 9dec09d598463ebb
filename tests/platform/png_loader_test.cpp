/*
 * Checks which pixels load_image makes of PNG files of many formats, and which files it refuses.
 * Most tests describe a picture in a PngFixture, which encode_png turns into bytes; load_bytes
 * writes them to a temporary file and loads that. Others alter the encoded bytes first, to add
 * unknown chunks, cut the file short or damage its rows. Pixels are compared as 0xAARRGGBB, and
 * come out either fully opaque or transparent. The last test covers the handles that stand for
 * loaded pictures.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "platform/pictures/picture.h"
#include "platform/pictures/png_bytes.h"
#include "platform/platform.h"
#include "png_fixtures.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t clear = 0;  // what a transparent pixel's alpha reads as

class PngLoader : public ::testing::Test {
  protected:
    TempDir dir;

    // Writes the fixture and loads it back; nullptr when the loader refuses it.
    const Picture* load(const PngFixture& fixture) { return load_bytes(encode_png(fixture)); }

    // A file of its own each time: a path loaded before is not read again.
    const Picture* load_bytes(const std::string& bytes) {
        // The counter goes up before each use, so names run fixture1.png, fixture2.png and so on
        // within a test.
        const std::string name = "fixture" + std::to_string(++files) + ".png";
        dir.write(name, bytes);
        return load_image((dir.path() / name).string(), default_image_flags);
    }

  private:
    int files = 0;
};

// Transparent pixels are compared by this byte alone, which leaves open what colour they carry.
uint32_t alpha(uint32_t argb) {
    return argb >> 24;
}

TEST_F(PngLoader, RgbWithoutAlphaHasBlackMadeTransparent) {
    PngFixture f;
    f.width = 4;
    // Only exact black is masked: a single step in red or in blue is enough to keep the second and
    // third pixels opaque.
    f.rows = {0, 0, 0, 1, 0, 0, 0, 0, 1, 255, 255, 255};
    const Picture* picture = load(f);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 4);
    EXPECT_EQ(picture->height, 1);
    EXPECT_EQ(alpha(picture->pixels[0]), clear);
    EXPECT_EQ(picture->pixels[1], 0xFF010000u);
    EXPECT_EQ(picture->pixels[2], 0xFF000001u);
    EXPECT_EQ(picture->pixels[3], 0xFFFFFFFFu);
}

TEST_F(PngLoader, RgbaAlphaBecomesAllOrNothingAtOneHalf) {
    PngFixture f;
    f.width = 4;
    f.color_type = PNG_COLOR_TYPE_RGB_ALPHA;
    // The threshold lies between the first two pixels: alpha 127 becomes transparent and 128
    // opaque, with the colour kept (10, 20, 30 is 0x0A141E).
    f.rows = {10, 20, 30, 127, 10, 20, 30, 128, 0, 0, 0, 255, 200, 100, 50, 0};
    const Picture* picture = load(f);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(alpha(picture->pixels[0]), clear);
    EXPECT_EQ(picture->pixels[1], 0xFF0A141Eu);
    // With an alpha channel black is a colour like any other.
    EXPECT_EQ(picture->pixels[2], 0xFF000000u);
    EXPECT_EQ(alpha(picture->pixels[3]), clear);
}

TEST_F(PngLoader, PaletteWithTransparencyKeepsBlack) {
    PngFixture f;
    f.width = 3;
    f.color_type = PNG_COLOR_TYPE_PALETTE;
    f.palette = {0, 0, 0, 255, 0, 0, 0, 255, 0};
    // One alpha per palette entry. Black stays visible with 255, red vanishes with 0, and green
    // with 200 is above the half and so becomes fully opaque.
    f.palette_alpha = {255, 0, 200};
    f.rows = {0, 1, 2};
    const Picture* picture = load(f);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixels[0], 0xFF000000u);
    EXPECT_EQ(alpha(picture->pixels[1]), clear);
    EXPECT_EQ(picture->pixels[2], 0xFF00FF00u);
}

TEST_F(PngLoader, PaletteWithoutTransparencyIsMaskedByBlack) {
    PngFixture f;
    f.width = 2;
    f.color_type = PNG_COLOR_TYPE_PALETTE;
    // The same black entry as in the test above, but with no transparency in the file, so black
    // itself serves as the mask.
    f.palette = {0, 0, 0, 0, 0, 255};
    f.rows = {0, 1};
    const Picture* picture = load(f);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(alpha(picture->pixels[0]), clear);
    EXPECT_EQ(picture->pixels[1], 0xFF0000FFu);
}

TEST_F(PngLoader, RgbWithATransparentColourKeepsBlack) {
    PngFixture f;
    f.width = 3;
    f.rows = {0, 0, 0, 10, 20, 30, 10, 20, 31};
    // This colour takes over from black as the mask. The match is exact: the third pixel differs
    // by one in blue and stays.
    f.transparent_colour = {10, 20, 30};
    const Picture* picture = load(f);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixels[0], 0xFF000000u);
    EXPECT_EQ(alpha(picture->pixels[1]), clear);
    EXPECT_EQ(picture->pixels[2], 0xFF0A141Fu);
}

TEST_F(PngLoader, GreyAndGreyWithAlpha) {
    PngFixture grey;
    grey.width = 2;
    grey.color_type = PNG_COLOR_TYPE_GRAY;
    // Without alpha, grey 0 counts as black and is masked; grey 128 is spread to all three
    // channels as 0x80.
    grey.rows = {0, 128};
    const Picture* picture = load(grey);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(alpha(picture->pixels[0]), clear);
    EXPECT_EQ(picture->pixels[1], 0xFF808080u);

    PngFixture grey_alpha;
    grey_alpha.width = 2;
    grey_alpha.color_type = PNG_COLOR_TYPE_GRAY_ALPHA;
    // Pairs of grey and alpha: black at 255 stays, and grey 77 at alpha 100 falls below the half.
    grey_alpha.rows = {0, 255, 77, 100};
    picture = load(grey_alpha);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixels[0], 0xFF000000u);
    EXPECT_EQ(alpha(picture->pixels[1]), clear);
}

TEST_F(PngLoader, SixteenBitChannels) {
    PngFixture rgb;
    rgb.width = 2;
    rgb.bit_depth = 16;
    // Two bytes for each channel, so six bytes a pixel; 0xFFFF comes out as 0xFF.
    rgb.rows = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const Picture* picture = load(rgb);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(alpha(picture->pixels[0]), clear);
    EXPECT_EQ(picture->pixels[1], 0xFFFFFFFFu);

    PngFixture rgba;
    rgba.width = 2;
    rgba.bit_depth = 16;
    rgba.color_type = PNG_COLOR_TYPE_RGB_ALPHA;
    // Eight bytes a pixel: opaque black, then white with alpha 0. The alpha channel decides here,
    // so black is kept and white is lost.
    rgba.rows = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    picture = load(rgba);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixels[0], 0xFF000000u);
    EXPECT_EQ(alpha(picture->pixels[1]), clear);
}

TEST_F(PngLoader, UnknownChunksBeforeTheRows) {
    PngFixture f;
    f.width = 2;
    f.rows = {255, 0, 0, 0, 0, 9};
    const std::string plain = encode_png(f);
    const std::size_t data = plain.find("IDAT") - 4;
    // Splices the chunk in between the header and the first data chunk, so that the reader meets
    // it before any row.
    const auto with = [&](const char* type) {
        return plain.substr(0, data) + png_chunk(type, "data") + plain.substr(data);
    };
    // A critical chunk must be understood to draw the picture; libpng knows none of these.
    EXPECT_EQ(load_bytes(with("CrIt")), nullptr);
    EXPECT_EQ(load_bytes(with("CRIT")), nullptr);
    // An ancillary one may be passed over.
    const Picture* expected = load_bytes(plain);
    const Picture* picture = load_bytes(with("anCl"));
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(picture, nullptr);
    // With both ends given, a difference in length also counts as unequal.
    EXPECT_TRUE(std::equal(expected->pixels.begin(), expected->pixels.end(),
                           picture->pixels.begin(), picture->pixels.end()));
}

// Rows of `width` pixels of `bits` each, every byte unlike the one before it.
std::vector<uint8_t> patterned_rows(int width, int height, int bits) {
    // Rounds up to whole bytes, as each packed row starts on a byte of its own: 5 pixels of 4 bits
    // are 20 bits and take 3 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 7) / 8;
    std::vector<uint8_t> rows(stride * height);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The cast wraps at 256, so the bytes run 89, 240, 135 and on. As 151 is odd, 256 bytes
        // pass before a value comes back.
        rows[i] = static_cast<uint8_t>(i * 151 + 89);
    }
    return rows;
}

TEST_F(PngLoader, InterlacedPicturesLoadAsTheirPlainTwins) {
    // Depths of 8 bits at most: libpng's simplified reader (1.6.39) gives interlaced 16-bit
    // pictures rows of other passes, from a file as from memory.
    const struct {
        // The last number is the bits of a whole pixel, depth times channels: RGB at 8 bits gives
        // 24. patterned_rows needs it to size its rows.
        int color_type, bit_depth, bits;
    } formats[] = {{PNG_COLOR_TYPE_RGB, 8, 24},        {PNG_COLOR_TYPE_RGB_ALPHA, 8, 32},
                   {PNG_COLOR_TYPE_GRAY_ALPHA, 8, 16}, {PNG_COLOR_TYPE_GRAY, 1, 1},
                   {PNG_COLOR_TYPE_GRAY, 2, 2},        {PNG_COLOR_TYPE_PALETTE, 4, 4}};
    // Passes of one pixel or none, and sides that are not multiples of 8.
    const int sides[][2] = {{1, 1}, {2, 1}, {1, 2}, {3, 3},   {5, 2}, {2, 5},
                            {7, 7}, {9, 3}, {3, 9}, {13, 11}, {8, 8}, {31, 17}};
    // Six formats in twelve sizes make 72 pairs. Each pair is the same fixture written twice,
    // plain and interlaced, and the plain picture is the expected result.
    for (const auto& format : formats) {
        for (const auto& side : sides) {
            PngFixture f;
            f.width = side[0];
            f.height = side[1];
            f.color_type = format.color_type;
            f.bit_depth = format.bit_depth;
            f.rows = patterned_rows(f.width, f.height, format.bits);
            // Four bits can name 16 entries, and the patterned rows may use any of them, so the
            // palette is filled completely.
            if (format.color_type == PNG_COLOR_TYPE_PALETTE) {
                for (int i = 0; i < 16 * 3; ++i) {
                    f.palette.push_back(static_cast<uint8_t>(i * 37 + 1));
                }
            }
            const Picture* plain = load(f);
            f.interlaced = true;
            const std::string interlaced = encode_png(f);
            // Byte 28 is the last of the header's content, the interlace method: 16 bytes come
            // before the content, and size, depth, colour type, compression and filter take 12.
            // Without this check a writer that ignored the flag would compare two plain files.
            ASSERT_EQ(static_cast<uint8_t>(interlaced[28]), 1) << "not interlaced";
            const Picture* twin = load_bytes(interlaced);
            const std::string name = std::to_string(f.width) + " x " + std::to_string(f.height) +
                                     ", " + std::to_string(format.bits) + " bits";
            ASSERT_NE(plain, nullptr) << name;
            ASSERT_NE(twin, nullptr) << name;
            EXPECT_TRUE(std::equal(plain->pixels.begin(), plain->pixels.end(), twin->pixels.begin(),
                                   twin->pixels.end()))
                << name;
        }
    }
}

TEST_F(PngLoader, BrokenFilesGiveNoPicture) {
    PngFixture good;
    good.width = 16;
    good.height = 16;
    good.rows.assign(16 * 16 * 3, 90);
    const std::string bytes = encode_png(good);
    // The undamaged file must load, or the refusals below would prove nothing about the damage.
    ASSERT_NE(load_bytes(bytes), nullptr);

    EXPECT_EQ(load_bytes(""), nullptr) << "empty";
    EXPECT_EQ(load_bytes("not a picture at all\n"), nullptr) << "not a PNG";
    EXPECT_EQ(load_bytes(bytes.substr(0, 8)), nullptr) << "signature only";
    // 33 bytes are the signature (8) and the complete header chunk: length 4, type 4, content 13
    // and checksum 4.
    EXPECT_EQ(load_bytes(bytes.substr(0, 33)), nullptr) << "header only";
    EXPECT_EQ(load_bytes(bytes.substr(0, bytes.size() / 2)), nullptr) << "truncated";
    // Every pixel is there; only the closing chunk is missing, which libpng lets pass.
    EXPECT_NE(load_bytes(bytes.substr(0, bytes.size() - 12)), nullptr) << "no end chunk";

    // The compressed rows, their checksum corrected so that only their content is wrong.
    std::string corrupt = bytes;
    // Here the offset is that of the type, not of the chunk: the length lies 4 bytes before it and
    // the content starts 4 bytes after it.
    const std::size_t data = corrupt.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    const uint32_t length = read_be32(corrupt, data - 4);
    // Starts two bytes into the content, past the zlib header, and stops at the end of the
    // content, so the damage lies in the compressed stream itself.
    for (std::size_t i = data + 6; i < data + 4 + length; ++i) {
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    }
    std::string checksum;
    // The checksum covers the type and the content but not the length field, hence length + 4
    // bytes from the type on. It is stored straight after the content.
    append_be32(checksum, png_chunk_crc(std::string_view(corrupt).substr(data, length + 4)));
    corrupt.replace(data + 4 + length, 4, checksum);
    EXPECT_EQ(load_bytes(corrupt), nullptr) << "corrupt rows";
}

TEST_F(PngLoader, MissingFilesAndFoldersGiveNoPicture) {
    EXPECT_EQ(load_image((dir.path() / "missing.png").string(), default_image_flags), nullptr);
    std::filesystem::create_directories(dir.path() / "folder.png");
    EXPECT_EQ(load_image((dir.path() / "folder.png").string(), default_image_flags), nullptr);
    // No picture maps to handle 0, which sets it apart from the positive handles of loaded
    // pictures.
    EXPECT_EQ(handle_from_object(nullptr), 0);
}

TEST_F(PngLoader, DeclaredSizeAboveTheLimitIsRefused) {
    PngFixture huge;
    huge.width = 100000;
    huge.height = 100000;
    // Real rows would take 100000 * 100000 * 3 bytes, 30 GB, so the file has just a header that
    // claims the size.
    huge.write_rows = false;
    EXPECT_EQ(load(huge), nullptr);

    PngFixture wide;
    // One pixel too wide and a single row high, so the width alone is over the limit; the next
    // fixture does the same for the height.
    wide.width = max_picture_width + 1;
    wide.rows.assign((max_picture_width + 1) * 3, 255);
    EXPECT_EQ(load(wide), nullptr);

    PngFixture tall;
    tall.height = max_picture_height + 1;
    tall.rows.assign((max_picture_height + 1) * 3, 255);
    EXPECT_EQ(load(tall), nullptr);

    PngFixture screen;
    // The limits are inclusive: a picture of exactly this size loads.
    screen.width = max_picture_width;
    screen.height = max_picture_height;
    screen.rows.assign(max_picture_width * max_picture_height * 3, 255);
    const Picture* picture = load(screen);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, max_picture_width);
    EXPECT_EQ(picture->height, max_picture_height);
}

TEST_F(PngLoader, EveryLoadHasAHandleOfItsOwn) {
    PngFixture f;
    f.width = 2;
    f.rows = {255, 0, 0, 0, 0, 0};
    dir.write("fx/dot.png", encode_png(f));
    dir.enter();
    // Both loads name the same path, yet each must give a picture that can be told apart by its
    // handle.
    Picture* first = load_image(".\\fx\\dot.png", default_image_flags);
    Picture* second = load_image(".\\fx\\dot.png", default_image_flags);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const int first_handle = handle_from_object(first);
    const int second_handle = handle_from_object(second);
    EXPECT_GT(first_handle, 0);
    EXPECT_NE(first_handle, second_handle);
    // Asking again gives the same number, so a handle can be kept, and each one leads back to its
    // own picture and not to its twin.
    EXPECT_EQ(handle_from_object(first), first_handle);
    EXPECT_EQ(picture_from_handle(first_handle), first);
    EXPECT_EQ(picture_from_handle(second_handle), second);
}

}  // namespace
