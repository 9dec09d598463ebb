// A picture file that gives no picture is said in one line on standard error, naming the file
// and why; a path is read and said once however often it is loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/pictures/picture.h"
#include "platform/pictures/png_bytes.h"
#include "platform/platform.h"
#include "png_fixtures.h"
#include "support/temp_dir.h"

namespace {

// Two RGB pixels in one row, neither of them black, which the loader would make transparent.
std::string small_png() {
    PngFixture f;
    f.width = 2;
    f.rows = {200, 10, 10, 10, 200, 10};
    return encode_png(f);
}

class PictureReports : public ::testing::Test {
  protected:
    TempDir dir;

    // What was loaded is remembered outside the fixture, so it is forgotten before and after each
    // test; otherwise a test could be answered from another's reads.
    void SetUp() override { reset_pictures(); }
    void TearDown() override { reset_pictures(); }

    std::string path(const std::string& name) const { return (dir.path() / name).string(); }

    // What loading the path `times` times says on standard error.
    std::string said_loading(const std::string& name, int times = 1) {
        // The pictures themselves are dropped, since the text on standard error is what counts
        // here. The capture ends before the caller checks anything.
        testing::internal::CaptureStderr();
        for (int i = 0; i < times; ++i) {
            load_image(path(name), default_image_flags);
        }
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(PictureReports, EachFileThatGivesNoPictureIsNamedWithItsReason) {
    const std::string sound = small_png();
    // The search finds the chunk's type, which follows a four-byte length, so stepping back 4
    // gives the start of the chunk.
    const std::size_t data = sound.find("IDAT") - 4;
    std::filesystem::create_directory(path("folder.png"));
    // A link to itself can never be resolved, so opening it fails with ELOOP.
    ASSERT_EQ(symlink("loop.png", path("loop.png").c_str()), 0);
    dir.write("empty.png", "");
    dir.write("text.png", "not a picture\n");
    // Keeps the length, the type and two bytes of the content (4 + 4 + 2), so the chunk promises
    // more than the file holds.
    dir.write("cut.png", sound.substr(0, data + 10));
    dir.write("critical.png", sound.substr(0, data) + png_chunk("CrIt", "") + sound.substr(data));
    std::string wide = sound;
    // The width follows the signature (8), the chunk's length (4) and its type (4). The explicit
    // size keeps the zero bytes, which would otherwise end the string.
    wide.replace(16, 4, std::string("\0\0\x08\0", 4));  // 2048 pixels wide
    // The header's checksum covers its type and 13 bytes of content, 17 in all from offset 12, and
    // is stored right after them at 29. It is worked out again so that the width is the only thing
    // wrong with the file.
    wide.replace(29, 4, [&] {
        std::string crc;
        append_be32(crc, png_chunk_crc(std::string_view(wide).substr(12, 17)));
        return crc;
    }());
    dir.write("wide.png", wide);

    const struct {
        const char* name;
        std::string reason;
    } cases[] = {
        {"missing.png", "missing"},
        {"folder.png", "not a regular file"},
        {"loop.png", std::string("cannot be opened (") + std::strerror(ELOOP) + ")"},
        {"empty.png", "empty"},
        {"text.png", "not a PNG file"},
        {"cut.png", "corrupt (a chunk runs past the end of the file)"},
        {"wide.png", "larger than the screen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(said_loading(c.name), path(c.name) + ": " + c.reason + "; ignored\n") << c.name;
    }
    // What libpng refuses comes with libpng's own words.
    const std::string said = said_loading("critical.png");
    // Compares the beginning alone, because the words after it are libpng's and may differ between
    // its versions.
    EXPECT_EQ(said.rfind(path("critical.png") + ": corrupt (libpng: ", 0), 0u) << said;
    // The one line break is the last character, so the report is a single line.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST_F(PictureReports, APathLoadedAgainIsNeitherReadNorSaidAgain) {
    dir.write("broken.png", "broken");
    EXPECT_EQ(said_loading("broken.png", 4), path("broken.png") + ": not a PNG file; ignored\n");
    // Sound now, but the path was read already.
    dir.write("broken.png", small_png());
    // A failure is remembered like a success: the path keeps giving nullptr although the file
    // would now load.
    EXPECT_EQ(load_image(path("broken.png"), default_image_flags), nullptr);

    dir.write("sound.png", small_png());
    Picture* first = load_image(path("sound.png"), default_image_flags);
    // With the file gone, the second load can succeed only from what the first one kept.
    std::filesystem::remove(path("sound.png"));
    testing::internal::CaptureStderr();
    Picture* again = load_image(path("sound.png"), default_image_flags);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    // Each load yields a picture with its own handle, while both share one block of pixels.
    EXPECT_NE(handle_from_object(first), handle_from_object(again));
    EXPECT_EQ(first->pixels.data(), again->pixels.data());

    // A copy under another name is a file of its own, said as well.
    dir.write("copy.png", "broken");
    EXPECT_EQ(said_loading("copy.png"), path("copy.png") + ": not a PNG file; ignored\n");

    // Forgetting the pictures forgets what was read.
    reset_pictures();
    // The file has held a sound picture since it was rewritten above; the reset is what lets it be
    // read. The other path, whose file was removed, now turns out to be missing.
    EXPECT_NE(load_image(path("broken.png"), default_image_flags), nullptr);
    EXPECT_EQ(said_loading("sound.png"), path("sound.png") + ": missing; ignored\n");
}

TEST_F(PictureReports, NotOnePictureReadNamesTheFolderLookedIn) {
    dir.enter();
    const auto said_after_loads = [] {
        // Each call takes its own capture, so none may be open when it is called: googletest
        // allows one capture of standard error at a time.
        testing::internal::CaptureStderr();
        report_when_no_picture_loaded();
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(said_after_loads(), "") << "nothing loaded";

    dir.write("files/broken.png", "broken");
    testing::internal::CaptureStderr();
    // The paths use backslashes and start from the working directory, which is why the test enters
    // its temporary folder first.
    EXPECT_EQ(load_image(".\\fx\\missing.png", default_image_flags), nullptr);
    EXPECT_EQ(load_image(".\\files\\broken.png", default_image_flags), nullptr);
    // Ends the capture and throws away the lines about the two files, leaving the report on the
    // folder to be caught separately.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(said_after_loads(), std::filesystem::current_path().string() +
                                      ": not one picture could be read here; the game runs in "
                                      "its game folder, the one with files/ and fx/ (run.sh "
                                      "starts it there)\n");

    // One picture is enough.
    dir.write("fx/sound.png", small_png());
    EXPECT_NE(load_image(".\\fx\\sound.png", default_image_flags), nullptr);
    EXPECT_EQ(said_after_loads(), "");
}

}  // namespace
