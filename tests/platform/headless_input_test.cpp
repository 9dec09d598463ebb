/*
 * Plays input scripts through the headless backend, where key_hit(27) acts as the clock: a call
 * that returns 0 opens the next frame and applies the events scripted for it, and a call that
 * returns 1 ends the loop. The mouse functions then read the state of that frame, and
 * wait_for_release changes it. This state belongs to the installed backend, so each test installs
 * its own script first.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

void use_script(const std::string& text) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(parse_input_script(text, script, error)) << error;
    use_headless_backend(script);
}

// A handler's test and its wait: whether the button was held, and is up after the wait.
bool held_then_released(int button) {
    // The button has to be read before the wait, because the wait itself lets it go.
    const bool held = mouse_down(button) != 0;
    wait_for_release(button);
    return held && mouse_down(button) == 0;
}

struct Pointer {
    int x, y;
    bool operator==(const Pointer&) const = default;
};

// Lets gtest print a failed comparison as coordinates.
std::ostream& operator<<(std::ostream& out, const Pointer& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

Pointer pointer() {
    return {mouse_x(), mouse_y()};
}

TEST(HeadlessInput, StartUpSeesThePointerAtTheOriginAndNoButton) {
    use_script("1 left 100 200\n");
    // The press belongs to frame 1, which does not open until the first escape test, so nothing of
    // it shows yet.
    EXPECT_EQ(pointer(), (Pointer{0, 0}));
    EXPECT_EQ(mouse_down(1), 0);
    EXPECT_EQ(mouse_down(2), 0);
    EXPECT_EQ(key_hit(27), 0);
    EXPECT_EQ(pointer(), (Pointer{100, 200}));
    EXPECT_EQ(mouse_down(1), 1);
}

TEST(HeadlessInput, AnEmptyScriptEndsAtTheFirstEscapeTest) {
    use_headless_backend({});
    EXPECT_EQ(key_hit(27), 1);
    EXPECT_EQ(headless_frame_count(), 0);
}

TEST(HeadlessInput, TheLoopEndsOnceTheLastEventsFrameHasPassed) {
    // The last event is in frame 4, so four escape tests return 0 and the fifth returns 1. That
    // fifth one opens no frame, which leaves the count at 4.
    use_script("2 move 5 6\n4 move 7 8\n");
    EXPECT_EQ(key_hit(27), 0);
    EXPECT_EQ(pointer(), (Pointer{0, 0})) << "frame 1: nothing yet";
    EXPECT_EQ(key_hit(27), 0);
    EXPECT_EQ(pointer(), (Pointer{5, 6}));
    EXPECT_EQ(key_hit(27), 0);
    EXPECT_EQ(pointer(), (Pointer{5, 6})) << "the pointer stays where it was put";
    EXPECT_EQ(key_hit(27), 0);
    EXPECT_EQ(pointer(), (Pointer{7, 8}));
    EXPECT_EQ(mouse_down(1), 0) << "a move holds no button";
    EXPECT_EQ(key_hit(27), 1);
    EXPECT_EQ(headless_frame_count(), 4);
}

TEST(HeadlessInput, AnEscapeEventEndsTheLoopBeforeItsFrame) {
    use_script("1 move 1 1\n3 escape\n5 move 2 2\n");
    EXPECT_EQ(key_hit(27), 0);
    EXPECT_EQ(key_hit(27), 0);
    EXPECT_EQ(key_hit(27), 1);
    EXPECT_EQ(headless_frame_count(), 2);
    // The press is counted once; the rest of the script still follows.
    EXPECT_EQ(key_hit(27), 0);
    // The press took the place of frame 3, so these two tests reach frames 4 and 5, and the move
    // of frame 5 is in effect after the second.
    EXPECT_EQ(key_hit(27), 0);
    EXPECT_EQ(pointer(), (Pointer{2, 2}));
    EXPECT_EQ(key_hit(27), 1);
}

TEST(HeadlessInput, OtherKeysAreNeverHitAndOpenNoFrame) {
    use_script("1 escape\n");
    // Testing other keys neither opens frame 1 nor uses up its escape, which is still there for
    // the test of key 27.
    EXPECT_EQ(key_hit(1), 0);
    EXPECT_EQ(key_hit(28), 0);
    EXPECT_EQ(key_hit(27), 1);
    EXPECT_EQ(mouse_down(0), 0);
    EXPECT_EQ(mouse_down(3), 0);
}

TEST(HeadlessInput, AWaitReleasesTheButtonAtOnceAtItsReleasePosition) {
    // The first pair is where the button goes down, (10, 20), and the second where it comes up,
    // (30, 40).
    use_script("1 left 10 20 30 40\n2 left 50 60\n");
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_EQ(mouse_down(2), 0) << "only the event's button is held";
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(mouse_down(1), 1) << "a plain test never lets go";
        ASSERT_EQ(pointer(), (Pointer{10, 20}));
    }
    wait_for_release(2);
    EXPECT_EQ(pointer(), (Pointer{10, 20})) << "a wait for the other button is no release";
    wait_for_release(1);
    EXPECT_EQ(mouse_down(1), 0);
    EXPECT_EQ(pointer(), (Pointer{30, 40}));
    // Waiting for a button that is already up returns and leaves the pointer alone.
    wait_for_release(1);
    EXPECT_EQ(pointer(), (Pointer{30, 40}));

    // Without release positions the button lets go where it was pressed.
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_TRUE(held_then_released(1));
    EXPECT_EQ(pointer(), (Pointer{50, 60}));
}

TEST(HeadlessInput, ButtonsAreHeldOnlyInTheirOwnFrame) {
    use_script("2 right 10 20 30 40\n3 right 11 21\n");
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_EQ(mouse_down(2), 0);
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_EQ(mouse_down(1), 0);
    EXPECT_TRUE(held_then_released(2));
    EXPECT_EQ(pointer(), (Pointer{30, 40}));
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_EQ(pointer(), (Pointer{11, 21}));
    EXPECT_TRUE(held_then_released(2));
    EXPECT_EQ(key_hit(27), 1);
}

TEST(HeadlessInput, AButtonStillHeldIsReleasedAtTheNextEscapeTest) {
    use_script("1 left 10 20 30 40\n3 move 1 1\n");
    ASSERT_EQ(key_hit(27), 0);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(mouse_down(1), 1);
    }
    EXPECT_EQ(pointer(), (Pointer{10, 20})) << "held through the end of its frame";
    // Nobody waited for the button, so this test releases it. Frame 2 has no event of its own,
    // which leaves the pointer at the release position, (30, 40).
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_EQ(pointer(), (Pointer{30, 40}));
    EXPECT_EQ(mouse_down(1), 0);
}

TEST(HeadlessInput, BothButtonsLetGoLeftFirstThenRight) {
    // Three pairs: the press, the left release and the right release. With only one pair, both
    // releases happen at the press position.
    use_script("1 both 100 200 110 210 120 220\n2 both 5 6 7 8 9 10\n3 both 1 2\n");
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_TRUE(held_then_released(1));
    EXPECT_EQ(pointer(), (Pointer{110, 210}));
    EXPECT_TRUE(held_then_released(2));
    EXPECT_EQ(pointer(), (Pointer{120, 220}));

    // Neither waited for: both let go at the next test, the pointer ends where the right did.
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_EQ(mouse_down(1), 1);
    EXPECT_EQ(mouse_down(2), 1);
    ASSERT_EQ(key_hit(27), 0);
    // Frame 3's press has already moved the pointer on from the releases of frame 2.
    EXPECT_EQ(pointer(), (Pointer{1, 2}));
    // The right button can also be waited for first; the left one stays held until its own wait.
    EXPECT_TRUE(held_then_released(2));
    EXPECT_EQ(pointer(), (Pointer{1, 2}));
    EXPECT_TRUE(held_then_released(1));
    EXPECT_EQ(key_hit(27), 1);
}

TEST(HeadlessInput, HeldOverReleaseMovesThePointerBeforeTheNextFramesEvent) {
    use_script("1 right 10 20 30 40\n2 move 70 80\n");
    ASSERT_EQ(key_hit(27), 0);
    EXPECT_EQ(mouse_down(2), 1);
    ASSERT_EQ(key_hit(27), 0);
    // The overdue release goes to (30, 40) first and the move follows. In the opposite order the
    // pointer would end at the release position.
    EXPECT_EQ(pointer(), (Pointer{70, 80}));
    EXPECT_EQ(mouse_down(2), 0);
}

TEST(HeadlessInput, InstallingResetsCountersAndPointer) {
    use_script("1 left 9 9 3 3\n");
    ASSERT_EQ(key_hit(27), 0);
    flip_screen(-1);
    EXPECT_EQ(headless_frame_count(), 1);
    EXPECT_EQ(headless_flip_count(), 1);
    // The left button is still held here. Installing drops it without playing its release, so the
    // pointer returns to (0, 0), not to (3, 3).
    use_script("1 escape\n");
    EXPECT_EQ(headless_frame_count(), 0);
    EXPECT_EQ(headless_flip_count(), 0);
    EXPECT_EQ(pointer(), (Pointer{0, 0}));
    EXPECT_EQ(mouse_down(1), 0);
}

TEST(HeadlessInput, EventsOfFramesAlreadyGoneNeverRun) {
    // Only a script built by hand can hold these; the loop must still end.
    ScriptEvent stale;
    // Frames count from 1, so no frame ever matches 0, and the script ends at the first escape
    // test just as an empty one does.
    stale.frame = 0;
    stale.kind = ScriptEvent::left;
    use_headless_backend({stale});
    EXPECT_EQ(key_hit(27), 1);
}

}  // namespace
