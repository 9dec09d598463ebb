/*
 * Feeds short scripts to parse_input_script and compares the events or the error message that come
 * back. Good scripts go through parse_ok, which hands the parsed events to the test for a field by
 * field check. Bad ones sit in a table of text and exact message, and are parsed into a script
 * that already holds an event. The parser thus has to keep two promises: right events on success,
 * and an untouched script with a line-numbered message on failure.
 */
#include <gtest/gtest.h>

#include "platform/headless/input_script.h"

namespace {

// EXPECT_TRUE does not stop the test, so after a failed parse the caller still gets a script back,
// with the parser's message in the test output.
InputScript parse_ok(const std::string& text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(parse_input_script(text, script, error)) << error;
    return script;
}

TEST(InputScript, ReadsEveryKindOfEvent) {
    const InputScript script = parse_ok(
        "# a comment\n"
        "\n"
        "1 left 10 20\n"
        "2 left 10 20 30 -40\n"
        "3 right 5 6\n"
        "4 right 5 6 7 8\r\n"
        "   \t \n"
        "5 both 1 2\n"
        "6 both 1 2 3 4 5 6\n"
        "8   move\t-7 +9  \n"
        "#9 escape\n"
        "10 escape");
    // Twelve lines give eight events: the two comments, the empty line and the line of blanks give
    // none. The assertion must stop the test here, because the loop below indexes expected by the
    // script's size.
    ASSERT_EQ(script.size(), 8u);
    // A release left out of the script falls back to the press: "4 right 5 6 7 8" moves the right
    // release to 7, 8 and leaves the left one at 5, 6. Frames may skip numbers, as 6, 8, 10 do.
    struct Expected {
        long frame;
        ScriptEvent::Kind kind;
        int x, y, lx, ly, rx, ry;
    } expected[] = {
        {1, ScriptEvent::left, 10, 20, 10, 20, 10, 20},
        {2, ScriptEvent::left, 10, 20, 30, -40, 10, 20},
        {3, ScriptEvent::right, 5, 6, 5, 6, 5, 6},
        {4, ScriptEvent::right, 5, 6, 5, 6, 7, 8},
        {5, ScriptEvent::both, 1, 2, 1, 2, 1, 2},
        {6, ScriptEvent::both, 1, 2, 3, 4, 5, 6},
        {8, ScriptEvent::move, -7, 9, -7, 9, -7, 9},
        {10, ScriptEvent::escape, 0, 0, 0, 0, 0, 0},
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        const ScriptEvent& e = script[i];
        const Expected& x = expected[i];
        EXPECT_EQ(e.frame, x.frame) << i;
        EXPECT_EQ(e.kind, x.kind) << i;
        EXPECT_EQ(e.x, x.x) << i;
        EXPECT_EQ(e.y, x.y) << i;
        EXPECT_EQ(e.left_release_x, x.lx) << i;
        EXPECT_EQ(e.left_release_y, x.ly) << i;
        EXPECT_EQ(e.right_release_x, x.rx) << i;
        EXPECT_EQ(e.right_release_y, x.ry) << i;
    }
}

TEST(InputScript, EmptyAndCommentOnlyScriptsHaveNoEvents) {
    EXPECT_TRUE(parse_ok("").empty());
    EXPECT_TRUE(parse_ok("# nothing\n\n\n").empty());
}

struct BadScript {
    const char* text;
    const char* error;  // the whole message
};

TEST(InputScript, BadLinesAreNamedByNumber) {
    const BadScript cases[] = {
        {"0 move 1 1", "line 1: the frame number must be a whole number from 1, not '0'"},
        {"-1 move 1 1", "line 1: the frame number must be a whole number from 1, not '-1'"},
        {"x move 1 1", "line 1: the frame number must be a whole number from 1, not 'x'"},
        {"1.5 move 1 1", "line 1: the frame number must be a whole number from 1, not '1.5'"},
        {"99999999999999999999 escape",
         "line 1: the frame number must be a whole number from 1, not '99999999999999999999'"},
        {"# c\n\n7", "line 3: an event is missing after the frame number"},
        {"1 jump 1 1", "line 1: unknown event 'jump'"},
        {"1 Left 1 1", "line 1: unknown event 'Left'"},
        {"1 left 1", "line 1: 'left' takes 2 or 4 coordinates, not 1"},
        {"1 left 1 2 3", "line 1: 'left' takes 2 or 4 coordinates, not 3"},
        {"1 right 1 2 3 4 5 6", "line 1: 'right' takes 2 or 4 coordinates, not 6"},
        {"1 both 1 2 3 4", "line 1: 'both' takes 2 or 6 coordinates, not 4"},
        {"1 both", "line 1: 'both' takes 2 or 6 coordinates, not 0"},
        {"1 move 1 2 3 4", "line 1: 'move' takes 2 coordinates, not 4"},
        {"1 escape 1 1", "line 1: 'escape' takes 0 coordinates, not 2"},
        {"1 left a 2", "line 1: the coordinate 'a' is no whole number of pixels"},
        {"1 move 1.5 2", "line 1: the coordinate '1.5' is no whole number of pixels"},
        {"1 move 1 -", "line 1: the coordinate '-' is no whole number of pixels"},
        {"1 move 1 2147483648", "line 1: the coordinate '2147483648' is no whole number of pixels"},
        {"1 move 1 -2147483649",
         "line 1: the coordinate '-2147483649' is no whole number of pixels"},
        {"2 move 1 1\n2 move 3 3", "line 2: frame 2 does not come after frame 2"},
        {"1 move 1 1\n\n5 left 1 1\n3 escape", "line 4: frame 3 does not come after frame 5"},
        {" # not a comment", "line 1: the frame number must be a whole number from 1, not '#'"},
    };
    for (const BadScript& c : cases) {
        // One default event goes in beforehand, so a parser that cleared or appended to the script
        // before failing would change the size from 1.
        InputScript script = {ScriptEvent{}};
        std::string error;
        EXPECT_FALSE(parse_input_script(c.text, script, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(script.size(), 1u) << "a failed parse leaves the script alone";
    }
}

TEST(InputScript, CoordinatesSpanTheWholeIntRange) {
    const InputScript script = parse_ok("1 move -2147483648 2147483647\n");
    ASSERT_EQ(script.size(), 1u);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type than the field.
    EXPECT_EQ(script[0].x, -2147483647 - 1);
    EXPECT_EQ(script[0].y, 2147483647);
}

}  // namespace
