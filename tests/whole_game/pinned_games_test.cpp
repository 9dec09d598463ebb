// Whole games whose dumps are stored beside their scripts: any change of behaviour shows as a
// failure here and, once pinned/regenerate.sh has been run on purpose, as a diff in review.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "replay_run.h"

namespace {

const std::filesystem::path pinned = std::filesystem::path(SOURCE_DIR) / "tests/whole_game/pinned";

std::string read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PinnedGame : public ::testing::TestWithParam<const char*> {};

TEST_P(PinnedGame, DumpIsTheStoredOne) {
    const std::filesystem::path folder = pinned / GetParam();
    const std::string expected = read_whole(folder / "expected.txt");
    ASSERT_FALSE(expected.empty()) << "no " << (folder / "expected.txt");
    // A case with its own files/ is its own game folder; the others play the shipped battle.
    const std::string game = std::filesystem::exists(folder / "files") ? folder.string() : GAME_DIR;
    const ReplayResult result = run_replay({game, (folder / "script.txt").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected);
}

INSTANTIATE_TEST_SUITE_P(Games, PinnedGame, ::testing::Values("shipped_ten_turns", "odd_battle"));

}  // namespace
