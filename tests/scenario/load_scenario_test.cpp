/*
 * Feeds scenario files to load_scenario and compares the board it leaves behind. load_from writes
 * the bytes below a temporary directory, enters it, clears the game state and loads, because the
 * loader takes its path from the working directory and stores into global boards. nonzero_cells
 * then turns the board into a list for comparison. The remaining tests cover absent or unreadable
 * files, large and random input, and the working values left after a load.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/text_file.h"
#include "scenario/scenario.h"
#include "state/game_state.h"
#include "support/temp_dir.h"

namespace {

using Cell = std::tuple<int, int, int, int>;  // column, row, layer, code

// The list runs by column, then row, then layer, whatever the order of lines in the file, so
// expected boards must be written in that order.
std::vector<Cell> nonzero_cells() {
    std::vector<Cell> cells;
    for (int c = 0; c < board_array_columns; ++c) {
        for (int r = 0; r < board_array_rows; ++r) {
            for (int l = 0; l < board_array_layers; ++l) {
                if (unit_board[c][r][l] != 0) {
                    cells.emplace_back(c, r, l, unit_board[c][r][l]);
                }
            }
        }
    }
    return cells;
}

std::vector<Cell> load_from(const std::string& bytes) {
    TempDir dir;
    dir.write("files/scenario.txt", bytes);
    dir.enter();
    // The board is global and shared by all cases, so units of the previous case would otherwise
    // show up in this one.
    reset_game_state();
    EXPECT_EQ(load_scenario(), 0);
    return nonzero_cells();
}

struct Case {
    const char* name;
    std::string bytes;
    std::vector<Cell> board;
};

// Built by count, because a literal "\0" joined to a string would add nothing.
const std::string nul(1, '\0');

// A line holds two digits of column, two of row, one of layer and three of code: 12072103 is
// column 12, row 7, layer 2, code 103. A column or row tens digit, or a code hundreds digit,
// counts only when it is 1, so 25 gives column 5 and 201 gives code 1. With a leading blank the
// fields become " 0", "50", "3" and "100", hence column 0, row 0, layer 3, code 100.
const std::vector<Case> cases = {
    {"one line", "05031001\n", {{5, 3, 1, 1}}},
    {"two lines", "05031001\n12072103\n", {{5, 3, 1, 1}, {12, 7, 2, 103}}},
    {"crlf", "05031001\r\n12072103\r\n", {{5, 3, 1, 1}, {12, 7, 2, 103}}},
    {"cr only is one line", "05031001\r12072103\r", {{5, 3, 1, 1}}},
    {"no final line feed", "05031001\n12072103", {{5, 3, 1, 1}, {12, 7, 2, 103}}},
    {"zero byte ends a line", "05031001" + nul + "12072103", {{5, 3, 1, 1}, {12, 7, 2, 103}}},
    {"rest of a long line ignored", "05031001 and then some text\n", {{5, 3, 1, 1}}},
    {"short line stores code 0", "05031001\n050310\n", {}},
    {"code 0 removes, later line replaces", "05031001\n05031000\n05031003\n", {{5, 3, 1, 3}}},
    {"tens digit other than 1", "25031001\n", {{5, 3, 1, 1}}},
    {"tens digit 0 and hundreds 2", "05031201\n", {{5, 3, 1, 1}}},
    {"layer 9 is layer 0", "05039001\n", {{5, 3, 0, 1}}},
    {"column 18 not stored", "18031001\n05031002\n", {{5, 3, 1, 2}}},
    {"row 11 not stored", "05111001\n", {}},
    {"corner hex, top layer", "17108105\n", {{17, 10, 8, 105}}},
    {"column 0 and row 0 are stored", "00001005\n", {{0, 0, 1, 5}}},
    {"empty file", "", {}},
    {"empty lines", "\n\n05031001\n\n", {{5, 3, 1, 1}}},
    {"leading blank shifts fields", " 05031001\n", {{0, 0, 3, 100}}},
    {"utf-8 signature is three characters",
     "\xEF\xBB\xBF"
     "05031001\n",
     {{0, 0, 5, 31}}},
    {"highest code", "01011199\n", {{1, 1, 1, 199}}},
};

TEST(LoadScenario, DecodesLinesByteByByte) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load_from(c.bytes), c.board);
    }
}

TEST(LoadScenario, MissingFileOrFolderLeavesBoardEmpty) {
    TempDir dir;
    dir.enter();
    reset_game_state();
    testing::internal::CaptureStderr();
    load_scenario();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "./files/scenario.txt: missing; ignored\n");
    EXPECT_TRUE(nonzero_cells().empty());

    std::filesystem::create_directories(dir.path() / "files" / "scenario.txt");
    load_scenario();
    EXPECT_TRUE(nonzero_cells().empty());
}

TEST(LoadScenario, AFifoLeavesBoardEmptyWithoutWaiting) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "files");
    ASSERT_EQ(mkfifo((dir.path() / "files" / "scenario.txt").c_str(), 0600), 0);
    dir.enter();
    reset_game_state();
    testing::internal::CaptureStderr();
    load_scenario();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(nonzero_cells().empty());
    EXPECT_NE(said.find("scenario.txt"), std::string::npos) << said;
}

TEST(LoadScenario, WhatComesBeforeTheSizeLimitCounts) {
    // A long line stands for the bulk: only its first bytes matter, and it reads fast.
    const std::string bulk = "05031001\n" + std::string(max_text_file_bytes, ' ') + "\n12072103\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_from(bulk), (std::vector<Cell>{{5, 3, 1, 1}}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("ignored"), std::string::npos) << said;
}

TEST(LoadScenario, BinaryGarbageStaysInsideTheBoard) {
    std::string garbage;
    uint32_t x = 12345;
    for (int i = 0; i < 200000; ++i) {
        // A fixed start and wrapping unsigned arithmetic give the same bytes on every run, so a
        // failure can be repeated.
        x = x * 1103515245u + 12345u;
        garbage.push_back(static_cast<char>(x >> 24));
    }
    for (const Cell& cell : load_from(garbage)) {
        const auto [c, r, l, code] = cell;
        EXPECT_LE(c, 17);
        EXPECT_LE(r, 10);
        EXPECT_LE(l, 8);
        // 199 is the largest code three characters can give: 100 + 90 + 9.
        EXPECT_LE(code, 199);
    }
}

TEST(LoadScenario, ManyLinesAndEndlessLine) {
    std::string many;
    // Each line writes the same cell again, so 200,000 of them leave one entry; the different last
    // line proves that reading got to the end.
    for (int i = 0; i < 200000; ++i) {
        many += "02021004\n";
    }
    many += "03031005";
    EXPECT_EQ(load_from(many), (std::vector<Cell>{{2, 2, 1, 4}, {3, 3, 1, 5}}));

    const std::string endless = "04041002" + std::string(5 << 20, 'x');
    EXPECT_EQ(load_from(endless), (std::vector<Cell>{{4, 4, 1, 2}}));
}

TEST(LoadScenario, WorkingValuesHoldTheLastLine) {
    load_from("05031001\n12072103");
    EXPECT_EQ(scenario_line, "12072103");
    EXPECT_EQ(scenario_chars[4], "2");
    // The fields hold digits already weighted by place: the column's "1" is stored as 10, and the
    // code's last two digits as 0 and 3.
    EXPECT_EQ(scenario_fields[0], 10);
    EXPECT_EQ(scenario_fields[6], 0);
    EXPECT_EQ(scenario_fields[7], 3);
}

}  // namespace
