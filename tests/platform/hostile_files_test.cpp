// Damaged and hostile files where the game expects pictures: each must end quickly, in little
// memory, and sound pictures must come out as they always did.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>

#include "platform/pictures/picture.h"
#include "platform/pictures/png_bytes.h"
#include "platform/platform.h"
#include "png_fixtures.h"
#include "support/temp_dir.h"

namespace {

// 2^31 - 1, the largest length the PNG format lets a chunk declare.
constexpr uint32_t longest_chunk = 0x7FFFFFFFu;

std::string u32(uint32_t value) {
    std::string bytes;
    append_be32(bytes, value);
    return bytes;
}

// The file with `inserted` placed before its first chunk of `type`.
std::string insert_before(const std::string& png, const std::string& type,
                          const std::string& inserted) {
    // A chunk starts with its four-byte length, so it begins 4 bytes before the type name. The
    // type must occur in the file; otherwise the position is out of range and substr throws.
    const std::size_t at = png.find(type) - 4;
    return png.substr(0, at) + inserted + png.substr(at);
}

PngFixture gradient() {
    PngFixture f;
    f.width = 8;
    f.height = 8;
    for (int i = 0; i < 8 * 8; ++i) {
        // Red ends at 63 * 4 = 252 and so fits a byte. The constant 7 keeps every pixel from being
        // black, which the loader makes transparent in pictures without alpha.
        f.rows.insert(f.rows.end(), {static_cast<uint8_t>(i * 4), 7, static_cast<uint8_t>(i)});
    }
    return f;
}

// Filtered rows of the gradient, followed by `excess_mib` MiB of zeros that belong to no row,
// compressed and cut into several IDAT chunks. The zeros are one compressed MiB repeated,
// so that a 1 GiB bomb takes a moment to build.
std::string bomb(uint32_t excess_mib) {
    const PngFixture f = gradient();
    std::string rows;
    for (int y = 0; y < f.height; ++y) {
        rows.push_back('\0');
        rows.append(reinterpret_cast<const char*>(&f.rows[y * f.width * 3]), f.width * 3);
    }
    z_stream z{};
    deflateInit(&z, 9);
    std::string packed(1 << 20, '\0');
    auto deflate_all = [&](const std::string& in, int flush) {
        std::string out;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(packed.data());
            z.avail_out = static_cast<uInt>(packed.size());
            deflate(&z, flush);
            out.append(packed.data(), packed.size() - z.avail_out);
        } while (z.avail_out == 0);
        return out;
    };
    std::string data = deflate_all(rows, Z_FULL_FLUSH);
    // After a full flush a block refers to nothing before it, so its bytes can be repeated.
    const std::string zeros = deflate_all(std::string(1 << 20, '\0'), Z_FULL_FLUSH);
    deflateEnd(&z);
    for (uint32_t i = 0; i < excess_mib; ++i) {
        data += zeros;
    }
    const std::string sound = encode_png(f);
    std::string out = sound.substr(0, sound.find("IDAT") - 4);
    const std::size_t piece = data.size() / 4 + 1;
    for (std::size_t at = 0; at < data.size(); at += piece) {
        out += png_chunk("IDAT", data.substr(at, piece));
    }
    return out + png_chunk("IEND", "");
}

// The peak of the whole process, in kilobytes on Linux. It never falls, so the difference of two
// readings shows only growth beyond the earlier peak, which may stem from an earlier test of the
// same run.
long peak_rss_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileFiles : public ::testing::Test {
  protected:
    TempDir dir;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    long rss_before = peak_rss_kb();

    void SetUp() override { reset_pictures(); }

    void TearDown() override {
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_LT(peak_rss_kb() - rss_before, 100 * 1024) << "kB more at the peak";
        reset_pictures();
    }

    std::string path(const std::string& name) const { return (dir.path() / name).string(); }

    // A file of its own each time: a path loaded before is not read again.
    const Picture* load_bytes(const std::string& bytes) {
        const std::string name = "picture" + std::to_string(++files) + ".png";
        dir.write(name, bytes);
        return load_image(path(name), default_image_flags);
    }

  private:
    int files = 0;
};

void expect_same_pixels(const Picture* a, const Picture* b) {
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->width, b->width);
    ASSERT_EQ(a->height, b->height);
    // This form of std::equal takes the second range to be as long as the first, so the sizes are
    // compared beforehand.
    EXPECT_TRUE(std::equal(a->pixels.begin(), a->pixels.end(), b->pixels.begin()));
}

TEST_F(HostileFiles, ChunksDeclaringTwoGigabytesAreRefusedUnread) {
    const std::string sound = encode_png(gradient());
    const std::string head = sound.substr(0, sound.find("IDAT") - 4);
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "iCCP", "PLTE", "IDAT"}) {
        // The chunk's first bytes, and the file ends there.
        const std::string hostile = head + u32(longest_chunk) + type + std::string(100, 'x');
        EXPECT_EQ(load_bytes(hostile), nullptr) << type;
        // This length is beyond what PNG permits; taken as a signed 32-bit number it would be -16.
        EXPECT_EQ(load_bytes(head + u32(0xFFFFFFF0u) + type + "xx"), nullptr) << type;
    }
}

TEST_F(HostileFiles, NothingAfterTheRowsIsRead) {
    const std::string sound = encode_png(gradient());
    const Picture* plain = load_bytes(sound);
    const std::string before_end = sound.substr(0, sound.size() - 12);
    const std::string trailers[] = {
        u32(longest_chunk) + "tEXt" + "Comment",  // a lie, and the file ends
        png_chunk("zTXt", std::string("k\0\0", 3) + std::string(1000, '\xFF')),
        png_chunk("IDAT", std::string(1000, '\xFF')),  // image data after the stream's end
        "garbage",
    };
    for (const std::string& trailer : trailers) {
        expect_same_pixels(load_bytes(before_end + trailer), plain);
    }
}

TEST_F(HostileFiles, TextChunksBeforeTheRowsAreSkipped) {
    const std::string sound = encode_png(gradient());
    const Picture* plain = load_bytes(sound);
    const std::string text = png_chunk("tEXt", std::string("Title\0a title", 13)) +
                             png_chunk("zTXt", std::string("k\0\0", 3) + "not deflate data") +
                             png_chunk("sPLT", "broken");
    expect_same_pixels(load_bytes(insert_before(sound, "IDAT", text)), plain);
}

// Copies of one chunk before the image data, as many as the largest picture file holds.
std::string flood(const std::string& png, const std::string& copy) {
    constexpr std::size_t largest_file = std::size_t{4} << 20;
    std::string copies;
    for (std::size_t n = (largest_file - png.size()) / copy.size(); n > 0; --n) {
        copies += copy;
    }
    return insert_before(png, "IDAT", copies);
}

TEST_F(HostileFiles, FloodsOfSmallChunksCountOnce) {
    const std::string sound = encode_png(gradient());
    const Picture* plain = load_bytes(sound);
    // A linear gamma changes the pixels, so that they show which gAMA chunk counted.
    const std::string linear = png_chunk("gAMA", u32(100000));
    const Picture* linear_only = load_bytes(insert_before(sound, "IDAT", linear));
    ASSERT_NE(linear_only, nullptr);
    ASSERT_FALSE(
        std::equal(plain->pixels.begin(), plain->pixels.end(), linear_only->pixels.begin()));
    const std::string copies =
        flood(insert_before(sound, "IDAT", linear), png_chunk("gAMA", u32(45455)));
    expect_same_pixels(load_bytes(copies), linear_only);
    expect_same_pixels(load_bytes(flood(sound, png_chunk("flOd", ""))), plain);
}

TEST_F(HostileFiles, ImageDataBeyondTheRowsIsNeverInflated) {
    const Picture* plain = load_bytes(encode_png(gradient()));
    // 1 GiB of zeros past the rows in about 1 MB: inflating it would take seconds.
    const std::string hostile = bomb(1024);
    // Checks the test's own premise: the file must be small although its contents unpack to 1 GiB.
    EXPECT_LT(hostile.size(), 2u << 20);
    expect_same_pixels(load_bytes(hostile), plain);
    expect_same_pixels(load_bytes(bomb(0)), plain);
}

TEST_F(HostileFiles, ImageDataShortOfTheRowsOrCorruptGivesNoPicture) {
    const std::string sound = bomb(0);
    const std::size_t data = sound.find("IDAT");
    // The first IDAT chunk alone, then the end chunk: rows are missing.
    const uint32_t length = read_be32(sound, data - 4);
    EXPECT_EQ(load_bytes(sound.substr(0, data + 8 + length) + png_chunk("IEND", "")), nullptr);
    std::string bad_checksum = sound;
    bad_checksum[data + 4 + length] ^= 1;
    EXPECT_EQ(load_bytes(bad_checksum), nullptr);
}

TEST_F(HostileFiles, FilesLargerThanAnyPictureAreNotRead) {
    dir.write("huge.png", "");
    // Growing an empty file usually takes hardly any disk space, yet reading it would still
    // deliver 1 GiB of zeros.
    std::filesystem::resize_file(path("huge.png"), std::uintmax_t{1} << 30);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_image(path("huge.png"), default_image_flags), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("huge.png"), std::string::npos) << said;
    // One line break means that the refusal is reported in exactly one line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(HostileFiles, AFifoOrAFolderIsRefusedWithoutWaiting) {
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would hang here and
    // never reach the time limit in TearDown.
    ASSERT_EQ(mkfifo(path("fifo.png").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder.png"));
    for (const char* name : {"fifo.png", "folder.png"}) {
        testing::internal::CaptureStderr();
        const int handle = handle_from_object(load_image(path(name), default_image_flags));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(handle, 0) << name;
        EXPECT_NE(said.find(name), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST_F(HostileFiles, AFileLoadedAgainIsDecodedOnceWithAHandleOfItsOwn) {
    const std::string bytes = encode_png(gradient());
    dir.write("a.png", bytes);
    dir.write("copy.png", bytes);
    Picture* first = load_image(path("a.png"), default_image_flags);
    Picture* again = load_image(path("a.png"), default_image_flags);
    Picture* copy = load_image(path("copy.png"), default_image_flags);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(handle_from_object(first), handle_from_object(again));
    EXPECT_NE(handle_from_object(again), handle_from_object(copy));
    // Each load has its own handle, but the pixels are shared, even between files of different
    // names with equal content. Equal data pointers prove that there is one decoding and not just
    // equal values.
    EXPECT_EQ(first->pixels.data(), again->pixels.data());
    EXPECT_EQ(first->pixels.data(), copy->pixels.data());
    EXPECT_EQ(first->spans.data(), copy->spans.data());

    // A refused file is refused again, and forgetting the pictures forgets the decodings.
    dir.write("broken.png", bytes.substr(0, 40));
    // The 40 bytes hold the signature (8), the header chunk (25) and 7 bytes of the next chunk.
    // The second load shows that the failure is not remembered as a picture.
    EXPECT_EQ(load_image(path("broken.png"), default_image_flags), nullptr);
    EXPECT_EQ(load_image(path("broken.png"), default_image_flags), nullptr);
    reset_pictures();
    Picture* fresh = load_image(path("a.png"), default_image_flags);
    ASSERT_NE(fresh, nullptr);
    // The pointers from before the reset are not used again; only a newly loaded picture is looked
    // up.
    EXPECT_EQ(picture_from_handle(handle_from_object(fresh)), fresh);
    EXPECT_EQ(fresh->pixels.size(), 64u);
}

}  // namespace
