/*
 * Runs the text reader on real files in a temporary directory. A stream is opened by path, read
 * line by line with an end test after each line, and closed at the end; read_lines does that whole
 * round for the tests that only compare lines. Other tests take the steps one at a time, or put
 * something unreadable at the path and check for a null stream and for the words on standard
 * error. There the capture has to begin before the open, because a refusal is reported during it.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "support/temp_dir.h"

namespace {

// Reads the way the scenario reader does: a line, then the end test, at least once.
std::vector<std::string> read_lines(const std::string& path) {
    std::vector<std::string> lines;
    Stream* stream = open_file_for_reading(path);
    if (stream == nullptr) {
        ADD_FAILURE() << "cannot open " << path;
        return lines;
    }
    do {
        // Reading before testing gives an empty file one empty line instead of none, which is what
        // the "empty file" case expects.
        lines.push_back(stream_read_line(stream));
    } while (stream_at_end(stream) == 0);
    close_stream(stream);
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(TextFile, LineEndings) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes: a plain literal would end at the first one, and "ab\0cd"
    // would reach the file as "ab".
    const LineCase cases[] = {
        {"line feeds", "05031001\n12072103\n", {"05031001", "12072103"}},
        {"carriage return and line feed", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"carriage returns alone", "ab\rcd\ref\r", {"abcdef"}},
        {"carriage return inside a line", "a\rb\n", {"ab"}},
        {"zero byte", "ab\0cd"s, {"ab", "cd"}},
        {"zero byte then line feed", "ab\0\ncd"s, {"ab", "", "cd"}},
        {"no final line feed", "ab\ncd", {"ab", "cd"}},
        {"empty file", "", {""}},
        {"empty lines", "\n\nab\n\n", {"", "", "ab", ""}},
        {"one line feed", "\n", {""}},
        {"bytes as stored",
         "\xEF\xBB\xBF"
         "a\xFF\x80 \t\n",
         {"\xEF\xBB\xBF"
          "a\xFF\x80 \t"}},
    };
    TempDir dir;
    for (const LineCase& c : cases) {
        dir.write("case.txt", c.bytes);
        EXPECT_EQ(read_lines((dir.path() / "case.txt").string()), c.lines) << c.name;
    }
}

TEST(TextFile, ReadingPastTheEndGivesEmptyLines) {
    TempDir dir;
    dir.write("a.txt", "x\n");
    Stream* stream = open_file_for_reading((dir.path() / "a.txt").string());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream_at_end(stream), 0);
    EXPECT_EQ(stream_read_line(stream), "x");
    // The end shows as soon as the last line feed is consumed, without a failed read first.
    // Otherwise read_lines would add an empty line after "x".
    EXPECT_EQ(stream_at_end(stream), 1);
    EXPECT_EQ(stream_read_line(stream), "");
    EXPECT_EQ(stream_at_end(stream), 1);
    close_stream(stream);
}

TEST(TextFile, AnEndlessLineEndsAtItsLineFeed) {
    TempDir dir;
    // 3 << 20 is 3,145,728 characters in one line. Finding "next" as the second line shows that
    // the long one was not split.
    dir.write("long.txt", std::string(3 << 20, '7') + "\nnext");
    const auto lines = read_lines((dir.path() / "long.txt").string());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 8), "77777777");
    EXPECT_EQ(lines[1], "next");
}

TEST(TextFile, BackslashesAreSeparatorsRelativeToTheWorkingDirectory) {
    TempDir dir;
    dir.write("files/scenario.txt", "05031001\n");
    dir.enter();
    EXPECT_EQ(read_lines(".\\files\\scenario.txt"), std::vector<std::string>{"05031001"});
    EXPECT_EQ(read_lines("files\\scenario.txt"), std::vector<std::string>{"05031001"});
    EXPECT_EQ(native_path(".\\fx\\hexes.png"), "./fx/hexes.png");
}

TEST(TextFile, WhatCannotBeReadGivesNoStream) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "files" / "scenario.txt");
    EXPECT_EQ(open_file_for_reading((dir.path() / "files" / "scenario.txt").string()), nullptr);
    EXPECT_EQ(open_file_for_reading((dir.path() / "missing.txt").string()), nullptr);
    EXPECT_EQ(open_file_for_reading(""), nullptr);
    // The operations accept the missing stream too.
    EXPECT_EQ(stream_read_line(nullptr), "");
    EXPECT_EQ(stream_at_end(nullptr), 1);
    close_stream(nullptr);
}

TEST(TextFile, WhatCannotBeOpenedIsSaidInOneLineWithTheReason) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder.txt");
    // The target is resolved in the link's own directory, so the link points at itself and
    // following it fails with ELOOP.
    ASSERT_EQ(symlink("loop.txt", (dir.path() / "loop.txt").c_str()), 0);
    const struct {
        const char* name;
        std::string reason;
    } cases[] = {
        {"missing.txt", "missing"},
        {"folder.txt", "not a regular file"},
        {"loop.txt", std::string("cannot be opened (") + std::strerror(ELOOP) + ")"},
    };
    for (const auto& c : cases) {
        const std::string path = (dir.path() / c.name).string();
        testing::internal::CaptureStderr();
        EXPECT_EQ(open_file_for_reading(path), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), path + ": " + c.reason + "; ignored\n");
    }
}

TEST(TextFile, AFifoIsRefusedWithoutWaitingForAWriter) {
    TempDir dir;
    const std::string fifo = (dir.path() / "scenario.txt").string();
    // Opening a FIFO for reading normally blocks until a writer opens it. No writer ever comes
    // here, so a blocking open would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(open_file_for_reading(fifo), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(fifo), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(TextFile, ReadingStopsAtTheSizeLimit) {
    TempDir dir;
    // The 11 bytes left out are the 3 before the filler and the 8 after it. The seven lines are
    // "ab", the filler, "cd" and four empty ones.
    const std::string filler(max_text_file_bytes - 11, 'x');
    // Up to the limit exactly: all of it, and nothing said.
    dir.write("full.txt", "ab\n" + filler + "\ncd\n\n\n\n\n");
    testing::internal::CaptureStderr();
    auto lines = read_lines((dir.path() / "full.txt").string());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], "cd");

    // One byte more: the line cut at the limit still counts, the rest is ignored, once said.
    dir.write("over.txt", "ab\n" + filler + "\ncd\n\n\n\nef\n");
    testing::internal::CaptureStderr();
    lines = read_lines((dir.path() / "over.txt").string());
    const std::string said = testing::internal::GetCapturedStderr();
    // Eight bytes of the tail fit below the limit, the last of them the "e". The lines are "ab",
    // the filler, "cd", three empty ones and "e".
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back(), "e");
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("over.txt"), std::string::npos) << said;
}

}  // namespace
