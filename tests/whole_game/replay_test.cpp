#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/pictures/png_bytes.h"
#include "platform/random.h"
#include "platform/text_file.h"
#include "replay_run.h"
#include "support/dice.h"
#include "support/temp_dir.h"

namespace {

const std::string scripts = std::string(SOURCE_DIR) + "/tests/whole_game/scripts/";

TEST(ReplayTest, EmptyScriptOnAnEmptyFolderRunsNoFrame) {
    TempDir game;
    game.write("script.txt", "");
    const ReplayResult result =
        run_replay({game.path().string(), (game.path() / "script.txt").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    // Every picture file is missing, each said once (four are loaded four times), and then
    // where the game looked for them; no frame ran, so the scenario was never looked for.
    std::istringstream said(result.err);
    std::vector<std::string> lines;
    for (std::string line; std::getline(said, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 21u + 52u + 1u) << result.err;
    EXPECT_EQ(lines.front(), "./files/bakboard.png: missing; ignored");
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end() - 1).size(), 21u + 52u);
    for (auto line = lines.begin(); line != lines.end() - 1; ++line) {
        EXPECT_TRUE(line->ends_with(".png: missing; ignored")) << *line;
    }
    EXPECT_EQ(lines.back().rfind(std::filesystem::canonical(game.path()).string() +
                                     ": not one picture could be read here",
                                 0),
              0u)
        << lines.back();
    // Start-up draws one number before the first frame would run.
    const std::string expected = "frames 0\nflips 0\nrng " +
                                 std::to_string(state_after(random_start_state, 1)) +
                                 "\nphase 0\nturn_count 0\ninteracted 0\nfired_this_turn 0\n"
                                 "lit 0 0 0 0\nsel 4 3\ntarget 15 2\npx 0 0 0 0\n"
                                 "own_picks 00000000\ntarget_picks 00000000\nai 0 0 0\nend\n";
    EXPECT_EQ(result.out, expected);
}

TEST(ReplayTest, BadScriptLineNamesFileAndLine) {
    TempDir game;
    const std::string script = (game.path() / "bad.txt").string();
    game.write("bad.txt", "# fine\n1 left 10 10\nbogus\n");
    const ReplayResult result = run_replay({game.path().string(), script});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(script), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("line 3"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
}

TEST(ReplayTest, BadCommandLinesExitWithUsage) {
    TempDir game;
    game.write("script.txt", "1 move 0 0\n");
    const std::string script = (game.path() / "script.txt").string();
    const std::vector<std::vector<std::string>> command_lines = {
        {},
        {game.path().string()},
        {game.path().string(), script, "--screenshot"},
        {game.path().string(), script, "--shot", "x.png"},
        {(game.path() / "missing").string(), script},
    };
    for (const auto& arguments : command_lines) {
        const ReplayResult result = run_replay(arguments);
        EXPECT_EQ(result.status, 2) << arguments.size();
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage: replay GAME_DIR SCRIPT"), std::string::npos)
            << result.err;
    }
    const ReplayResult missing_script =
        run_replay({game.path().string(), (game.path() / "none.txt").string()});
    EXPECT_EQ(missing_script.status, 2);
    EXPECT_EQ(missing_script.out, "");
    EXPECT_NE(missing_script.err.find("none.txt"), std::string::npos) << missing_script.err;
}

TEST(ReplayTest, ScriptsThatCannotBeReadExitTwoAndPrintNothing) {
    TempDir game;
    game.write("folder/keep", "");
    game.write("huge.txt", "1 move 0 0\n" + std::string(max_text_file_bytes, '#'));
    const std::string fifo = (game.path() / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO without a writer must be refused at once, not waited on.
    for (const std::string name : {"none.txt", "folder", "fifo", "huge.txt"}) {
        const std::string script = (game.path() / name).string();
        const ReplayResult result = run_replay({game.path().string(), script});
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_EQ(result.out, "") << name;
        EXPECT_NE(result.err.find(script + ": cannot read the script"), std::string::npos)
            << result.err;
    }
}

TEST(ReplayTest, ZeroByteInAScriptIsAnErrorOnItsLine) {
    TempDir game;
    const std::string script = (game.path() / "zero.txt").string();
    game.write("zero.txt", std::string("1 move 0 0\n2 move 1 1\0\n", 23));
    const ReplayResult result = run_replay({game.path().string(), script});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("line 2"), std::string::npos) << result.err;
}

TEST(ReplayTest, OnePlayersTurnOnASmallBoard) {
    TempDir game;
    game.write("files/scenario.txt", "05051005\n05052006\n05053003\n09041155\n");
    const ReplayResult result = run_replay({game.path().string(), scripts + "one_turn.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines.back(), "end");

    EXPECT_EQ(dump_value(result, "frames"), "13");
    // 13 frames, 170 rally redraws and one redraw per unit in the Shoot sweep.
    EXPECT_EQ(dump_value(result, "flips"), "187");
    // No rule here had anything to roll for: start-up, two per frame, Move and Fight.
    EXPECT_EQ(dump_value(result, "rng"),
              std::to_string(state_after(random_start_state, 1 + 2 * 13 + 2)));
    // The computer has no unit in good order: it declares the player the winner at once.
    EXPECT_EQ(dump_value(result, "phase"), "5");
    EXPECT_EQ(dump_value(result, "turn_count"), "1");
    EXPECT_EQ(dump_value(result, "interacted"), "1");
    EXPECT_EQ(dump_value(result, "fired_this_turn"), "1");
    EXPECT_EQ(dump_value(result, "lit"), "1 1 1 1");
    // The Shoot sweep left the selection on the last hex with a unit.
    EXPECT_EQ(dump_value(result, "sel"), "9 4");
    EXPECT_EQ(dump_value(result, "target"), "6 5");
    EXPECT_EQ(dump_value(result, "px"), "464 192 290 288");
    EXPECT_EQ(dump_value(result, "own_picks"), "11000000");
    EXPECT_EQ(dump_value(result, "target_picks"), "00000000");
    // 5 and 6 moved to (6, 5), the rally took their moved band off, and the end of the turn
    // removed the 6.
    const std::vector<std::string> units = {"unit 5 5 1 3", "unit 6 5 1 5", "unit 9 4 1 155"};
    EXPECT_EQ(dump_lines(result, "unit"), units);
    // Fought in the Fight phase, and no computer's phase cleared it.
    EXPECT_EQ(dump_lines(result, "acted"), std::vector<std::string>{"acted 9 4"});
}

TEST(ReplayTest, WholeTurnsOnTheShippedBattle) {
    const ReplayResult result = run_replay({GAME_DIR, scripts + "full_turns.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(dump_value(result, "frames"), "10");
    EXPECT_EQ(dump_value(result, "turn_count"), "2");
    EXPECT_EQ(dump_value(result, "interacted"), "1");
    // Both computer's turns played their four phases: no side was routed, so the game is back
    // in the status phase with every trace of the turn cleared.
    EXPECT_EQ(dump_value(result, "phase"), "0");
    EXPECT_EQ(dump_value(result, "fired_this_turn"), "0");
    EXPECT_EQ(dump_value(result, "lit"), "0 0 0 0");
    EXPECT_EQ(dump_value(result, "own_picks"), "00000000");
    EXPECT_EQ(dump_lines(result, "acted").size(), 0u);
    // Ten frames and, for each computer's turn, 170 rally redraws and 138 more, one per
    // occupied layer in the move, fire and fight sweeps.
    EXPECT_EQ(dump_value(result, "flips"), "626");
    // The last computer's sweep ends on the last hex with a unit.
    EXPECT_EQ(dump_value(result, "sel"), "15 5");
}

TEST(ReplayTest, ScreenshotIsAPngOfTheScreen) {
    TempDir out;
    const std::string shot = (out.path() / "shot.png").string();
    out.write("script.txt", "1 left 270 289\n2 move 0 0\n");
    const ReplayResult result =
        run_replay({GAME_DIR, (out.path() / "script.txt").string(), "--screenshot", shot});
    ASSERT_EQ(result.status, 0) << result.err;
    std::ifstream in(shot, std::ios::binary);
    ASSERT_TRUE(in) << "no " << shot;
    std::string header(24, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    EXPECT_EQ(header.substr(0, 8), png_signature);
    EXPECT_EQ(read_be32(header, 16), 1024u);
    EXPECT_EQ(read_be32(header, 20), 768u);
}

}  // namespace
