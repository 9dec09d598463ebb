// The shipped battle: a well-formed opening position for both sides.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Placed {
    int column, row, layer, code;
};

// Binary mode keeps a carriage return where one exists, so the length check would count it. A file
// that cannot be opened yields an empty string, not an error.
std::string read_scenario() {
    std::ifstream in(std::string(GAME_DIR) + "/files/scenario.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Relies on the eight-digit layout and does not check it: 12072103 becomes column 12, row 7, layer
// 2, code 103, while an empty line makes std::stoi throw.
std::vector<Placed> placements(const std::string& text) {
    std::vector<Placed> units;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        units.push_back({std::stoi(line.substr(0, 2)), std::stoi(line.substr(2, 2)), line[4] - '0',
                         std::stoi(line.substr(5, 3))});
    }
    return units;
}

bool is_computer(int code) {
    return code > 100;
}

}  // namespace

TEST(ShippedScenario, EveryLineIsEightDigitsEndingInALineFeed) {
    const std::string text = read_scenario();
    // Stops the test on empty text, because back() needs at least one character.
    ASSERT_FALSE(text.empty());
    // Checked on the raw text, since std::getline drops line feeds and returns the last line alike
    // with or without one.
    EXPECT_EQ(text.back(), '\n');
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        ASSERT_EQ(line.size(), 8u) << "line " << count;
        for (char c : line) {
            ASSERT_TRUE(c >= '0' && c <= '9') << "line " << count << ": " << line;
        }
    }
}

TEST(ShippedScenario, UnitsStandInTheirOwnZonesInPackedStacks) {
    const auto units = placements(read_scenario());
    // Both maps are keyed by hex. A layer given twice makes insert report false, and a hex shared
    // by both sides ends up with two entries in its set.
    std::map<std::pair<int, int>, std::set<int>> layers;
    std::map<std::pair<int, int>, std::set<bool>> sides;
    for (const Placed& u : units) {
        ASSERT_TRUE(u.column >= 1 && u.column <= 17 && u.row >= 1 && u.row <= 10) << u.code;
        ASSERT_TRUE(u.layer >= 1 && u.layer <= 8) << u.code;
        ASSERT_TRUE((u.code >= 1 && u.code <= 5) || (u.code >= 101 && u.code <= 105)) << u.code;
        if (is_computer(u.code)) {
            EXPECT_GE(u.column, 13) << u.code;
        } else {
            EXPECT_LE(u.column, 5) << u.code;
        }
        const auto hex = std::make_pair(u.column, u.row);
        EXPECT_TRUE(layers[hex].insert(u.layer).second)
            << "cell given twice: " << u.column << "," << u.row << "," << u.layer;
        sides[hex].insert(is_computer(u.code));
    }
    // Distinct layers from 1 up have no gap exactly when the highest equals their number: {1, 2,
    // 3} gives 3 and 3, but {1, 3} gives 3 and 2.
    for (const auto& [hex, used] : layers) {
        // Packed from layer 1, and within the player's stacking limit of five.
        EXPECT_EQ(*used.rbegin(), static_cast<int>(used.size())) << hex.first << "," << hex.second;
        EXPECT_LE(used.size(), 5u) << hex.first << "," << hex.second;
        EXPECT_EQ(sides[hex].size(), 1u) << hex.first << "," << hex.second;
    }
}

TEST(ShippedScenario, BothSidesFieldTheirLeadersAndAFairForce) {
    const auto units = placements(read_scenario());
    std::map<int, int> count_of_code;
    int own = 0, enemy = 0;
    for (const Placed& u : units) {
        ++count_of_code[u.code];
        (is_computer(u.code) ? enemy : own) += 1;
        // Every code placed needs its own image, such as sq103.png for 103.
        EXPECT_TRUE(std::filesystem::exists(std::string(GAME_DIR) + "/files/sq" +
                                            std::to_string(u.code) + ".png"))
            << u.code;
    }
    // Indexing the map adds a 0 for a code that is absent, so a missing leader fails here just as
    // a duplicate does.
    for (int leader : {1, 2, 101, 102}) {
        EXPECT_EQ(count_of_code[leader], 1) << leader;
    }
    // A kind's counterpart on the other side is its code plus 100, so the number of 3s has to
    // match the number of 103s.
    for (int kind : {3, 4, 5}) {
        EXPECT_GT(count_of_code[kind], 0) << kind;
        EXPECT_EQ(count_of_code[kind], count_of_code[kind + 100]) << kind;
    }
    // The range is tested for one side only; the equality after it extends it to the other.
    EXPECT_TRUE(own >= 20 && own <= 30) << own;
    EXPECT_EQ(own, enemy);
}
