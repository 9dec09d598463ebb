// The input rules of the real window, on made-up events. A handler's plain test asks for the
// button, then for the pointer; its wait takes in the window's news until the button is up.
#include "platform/window/window_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// These are the button numbers passed to WindowInput; the last test shows that other numbers never
// count as held.
constexpr int left = 0;
constexpr int right = 1;

// Both events arrive before anything is asked, so a later mouse_down can only be true because the
// input remembers the click.
void click(WindowInput& input, int button, int x, int y) {
    input.button_changed(button, true, x, y);
    input.button_changed(button, false, x, y);
}

// A plain test: held, and where.
bool plain_test(WindowInput& input, int button) {
    // The button is asked first and the pointer only when it is held. The coordinates are
    // discarded: the calls are made to show that asking changes nothing.
    const bool held = input.mouse_down(button);
    if (held) {
        input.mouse_x();
        input.mouse_y();
    }
    return held;
}

// A wait for the release, the window's news coming in one piece at a time; the number of
// times it slept for news. With no news left the hand never lets go, and the window closes.
int wait_for_release(WindowInput& input, int button,
                     const std::vector<std::function<void()>>& news = {}) {
    std::size_t slept = 0;
    // The callback stands for sleeping until events arrive, and each call delivers one piece of
    // news. If the third piece releases the button the result is 3; a wait that missed it would
    // call a fourth time, get the quit and give 4.
    input.wait_for_release(button, [&] {
        if (slept < news.size()) {
            news[slept]();
        } else {
            // Without this a wait for a button that never comes up would loop forever and hang the
            // test.
            input.quit_requested();
        }
        ++slept;
    });
    return static_cast<int>(slept);
}

TEST(WindowInput, AQuickClickIsHeldForEveryPlainTestAndEndsTheFirstWait) {
    WindowInput input;
    input.start(false, false, 0, 0);
    EXPECT_EQ(input.escape_test(), 0);
    click(input, left, 30, 700);
    // Thirty rounds stand for many handlers asking within one frame. A plain test must not use the
    // click up, or only the first handler would see it; the wait below is what uses it up.
    for (int handler = 0; handler < 30; ++handler) {
        EXPECT_TRUE(plain_test(input, left)) << handler;
        EXPECT_FALSE(plain_test(input, right)) << handler;
    }
    EXPECT_EQ(wait_for_release(input, left), 0) << "it is over already";
    EXPECT_FALSE(plain_test(input, left)) << "a click acts once";
    input.escape_test();
    EXPECT_FALSE(plain_test(input, left));
}

TEST(WindowInput, AClickNoHandlerWaitedForLastsUntilTheNextFrameHasEnded) {
    WindowInput input;
    input.start(false, false, 0, 0);
    input.escape_test();
    plain_test(input, left);  // a handler asked before the click arrived
    click(input, left, 500, 700);
    EXPECT_TRUE(plain_test(input, left));
    // An escape_test begins each new frame. The click came in the middle of one, so it survives
    // this first call and ends at the second, which gives handlers that had already asked another
    // chance.
    input.escape_test();
    EXPECT_TRUE(plain_test(input, left)) << "the next frame's handlers all get their chance";
    input.escape_test();
    EXPECT_FALSE(plain_test(input, left)) << "and then it is over";
}

TEST(WindowInput, ThePointerStandsWhereAHeldClickWouldLeaveIt) {
    WindowInput input;
    input.start(false, false, 5, 6);
    EXPECT_EQ(input.mouse_x(), 5);
    // Press, release and later movement get different places, so each check below tells which
    // event supplied the answer: 244 the press, 246 the release, 600 the movement.
    input.button_changed(left, true, 244, 751);
    input.button_changed(left, false, 246, 752);
    input.pointer_moved(600, 300);
    EXPECT_TRUE(input.mouse_down(left));
    EXPECT_EQ(input.mouse_x(), 244) << "at the press while the handlers test";
    EXPECT_EQ(input.mouse_y(), 751);
    EXPECT_EQ(wait_for_release(input, left), 0);
    EXPECT_EQ(input.mouse_x(), 246) << "at the release once the wait is over";
    EXPECT_EQ(input.mouse_y(), 752);
    // The wait alone leaves the pointer at the release; the later movement to 600, 300 shows only
    // after this call.
    input.escape_test();
    EXPECT_EQ(input.mouse_x(), 600) << "where the pointer is, from the next frame on";
    EXPECT_EQ(input.mouse_y(), 300);
}

TEST(WindowInput, ABothButtonsClickIsOneClickOfEach) {
    // Released apart, as a person does: the left's handler tests at the press, the right's
    // where the left let go, and each acts where its own button let go.
    WindowInput input;
    input.start(false, false, 0, 0);
    input.button_changed(left, true, 600, 300);
    input.button_changed(right, true, 600, 300);
    input.button_changed(left, false, 386, 420);
    input.button_changed(right, false, 560, 300);
    EXPECT_TRUE(input.mouse_down(left));
    EXPECT_EQ(input.mouse_x(), 600);
    EXPECT_EQ(wait_for_release(input, left), 0);
    EXPECT_EQ(input.mouse_x(), 386);
    EXPECT_TRUE(input.mouse_down(right));
    // 420 is the height of the left button's release, while the right was pressed at 300. The
    // pointer does not go back to the second button's press after the first wait.
    EXPECT_EQ(input.mouse_y(), 420);
    EXPECT_EQ(wait_for_release(input, right), 0);
    EXPECT_EQ(input.mouse_x(), 560);
    EXPECT_EQ(input.mouse_y(), 300);
    EXPECT_FALSE(plain_test(input, left) || plain_test(input, right));
}

TEST(WindowInput, AHeldButtonIsWaitedForUntilItIsUp) {
    WindowInput input;
    input.start(false, false, 0, 0);
    input.button_changed(right, true, 560, 300);
    EXPECT_TRUE(plain_test(input, right));
    EXPECT_TRUE(plain_test(input, right)) << "a plain test never lets go";
    bool held_meanwhile = true;
    // The first piece only moves the pointer, the second also asks about the button from inside
    // the wait, and the third releases it. Movement alone must not end the wait.
    const int slept = wait_for_release(input, right,
                                       {[&] { input.pointer_moved(565, 305); },
                                        [&] {
                                            held_meanwhile = input.mouse_down(right);
                                            input.pointer_moved(570, 310);
                                        },
                                        [&] { input.button_changed(right, false, 570, 310); }});
    EXPECT_EQ(slept, 3) << "once for each piece of news, then no more";
    EXPECT_TRUE(held_meanwhile);
    EXPECT_FALSE(input.mouse_down(right));
    EXPECT_EQ(input.mouse_x(), 570);
    EXPECT_EQ(input.mouse_y(), 310);
    EXPECT_EQ(wait_for_release(input, left), 0) << "a button not held is no wait";
}

TEST(WindowInput, AReleaseEndsTheWaitEvenWhenTheButtonIsPressedAgainAtOnce) {
    WindowInput input;
    input.start(false, false, 0, 0);
    input.button_changed(left, true, 30, 700);
    EXPECT_TRUE(plain_test(input, left));
    // Released, then a second click, all in one piece of news.
    EXPECT_EQ(wait_for_release(input, left, {[&] {
                                   input.button_changed(left, false, 30, 700);
                                   click(input, left, 30, 700);
                               }}),
              1)
        << "the first click is over";
    EXPECT_TRUE(plain_test(input, left)) << "the second one waits for its handler";
    EXPECT_EQ(wait_for_release(input, left), 0);
    EXPECT_FALSE(plain_test(input, left));
}

TEST(WindowInput, AButtonHeldWhenTheWindowOpensIsHeld) {
    WindowInput input;
    // The arguments are the state of the left and right buttons, then the pointer. No press event
    // follows for a button that is already down, so its state has to come in here.
    input.start(true, false, 40, 50);
    EXPECT_TRUE(plain_test(input, left));
    EXPECT_FALSE(plain_test(input, right));
    EXPECT_EQ(input.mouse_x(), 40);
    input.button_changed(left, false, 40, 50);
    EXPECT_FALSE(plain_test(input, left));
}

TEST(WindowInput, AQuitRequestEndsEveryWaitAndCountsAsOneEscape) {
    WindowInput input;
    input.start(false, false, 0, 0);
    input.button_changed(left, true, 244, 751);
    input.button_changed(right, true, 244, 751);
    EXPECT_TRUE(plain_test(input, left));
    // Two requests arrive in one piece of news, yet escape_test gives 1 below; two Escape presses
    // would give 2.
    EXPECT_EQ(wait_for_release(input, left, {[&] {
                                   input.quit_requested();
                                   input.quit_requested();
                               }}),
              1);
    EXPECT_FALSE(input.mouse_down(left));
    // The right button had no release event: the quit alone makes it read as up.
    EXPECT_FALSE(plain_test(input, right));
    click(input, left, 30, 700);
    EXPECT_FALSE(plain_test(input, left)) << "no click counts once the game is ending";
    EXPECT_TRUE(input.quit());
    EXPECT_EQ(input.escape_test(), 1);
}

TEST(WindowInput, WhatArrivesAfterTheFramesFlipWaitsForTheEscapeTest) {
    WindowInput input;
    input.start(false, false, 0, 0);
    input.escape_test();
    // From the flip until the next escape_test, events are stored and not shown. The click, the
    // movements and the Escape below all fall into that gap, so the pointer still reads 0, its
    // starting place.
    input.frame_shown();
    click(input, left, 244, 751);
    input.pointer_moved(500, 300);
    input.pointer_moved(600, 310);
    input.escape_pressed();
    EXPECT_FALSE(plain_test(input, left)) << "held back";
    EXPECT_EQ(input.mouse_x(), 0);
    EXPECT_EQ(input.escape_test(), 1);
    EXPECT_TRUE(plain_test(input, left)) << "one frame shown: the game was not busy";
    // The stored events are replayed with the same rules as live ones: first the place of the
    // press, then, after the wait and another escape_test, the last movement.
    EXPECT_EQ(input.mouse_x(), 244);
    EXPECT_EQ(wait_for_release(input, left), 0);
    input.escape_test();
    EXPECT_EQ(input.mouse_x(), 600) << "where the pointer went after the click";
    EXPECT_EQ(input.mouse_y(), 310);
}

TEST(WindowInput, APressWhileTheGameShowsFramesWithoutAskingIsDropped) {
    WindowInput input;
    input.start(false, false, 0, 0);
    input.escape_test();
    click(input, left, 82, 751);  // a button whose action draws frames of its own
    EXPECT_TRUE(plain_test(input, left));
    EXPECT_EQ(wait_for_release(input, left), 0);
    // Three frames are shown from here without an escape_test between them, unlike the single one
    // in the test before. That difference decides whether stored presses are kept or dropped;
    // Escape and the pointer's place are kept either way.
    input.frame_shown();
    click(input, left, 244, 751);  // after the first frame of the action...
    input.frame_shown();
    click(input, left, 560, 300);  // ...and later on
    input.button_changed(right, true, 560, 300);
    input.escape_pressed();
    input.frame_shown();
    EXPECT_FALSE(plain_test(input, left)) << "after the action, in the same frame";
    EXPECT_FALSE(plain_test(input, right));
    EXPECT_EQ(input.escape_test(), 1) << "Escape waits for the test, and counts";
    EXPECT_FALSE(plain_test(input, left)) << "neither at its own place nor the earlier one";
    EXPECT_FALSE(plain_test(input, right)) << "a press held on counts as up";
    EXPECT_EQ(input.mouse_x(), 560);
    input.escape_test();
    EXPECT_FALSE(plain_test(input, left) || plain_test(input, right));
    // The dropped right press is still physically down until this release, which must not bring it
    // back. Only the new press at 400, 200 counts.
    input.button_changed(right, false, 560, 300);
    click(input, right, 400, 200);
    input.escape_test();
    EXPECT_TRUE(plain_test(input, right)) << "the next press is a click again";
    EXPECT_EQ(input.mouse_x(), 400);
    EXPECT_EQ(wait_for_release(input, right), 0);
}

TEST(WindowInput, AWaitAfterAFrameShownDropsThePressesThatCameWithIt) {
    // Only an action that drew frames can come before a wait in the same frame.
    WindowInput input;
    input.start(false, false, 0, 0);
    input.button_changed(right, true, 560, 300);
    input.escape_test();
    input.frame_shown();
    click(input, left, 244, 751);
    // One frame was shown, which would normally keep the stored click. Waiting before the
    // escape_test drops it, and the escape_test afterwards does not bring it back.
    EXPECT_EQ(wait_for_release(input, right, {[&] { input.button_changed(right, false, 5, 6); }}),
              1);
    EXPECT_FALSE(plain_test(input, left));
    input.escape_test();
    EXPECT_FALSE(plain_test(input, left));
}

TEST(WindowInput, EscapePressesAreCountedUntilTheTest) {
    WindowInput input;
    input.start(false, false, 0, 0);
    input.escape_pressed();
    input.escape_pressed();
    // The test returns the count and clears it, so the second call gives 0.
    EXPECT_EQ(input.escape_test(), 2);
    EXPECT_EQ(input.escape_test(), 0);
}

TEST(WindowInput, OtherButtonsAreNeither) {
    WindowInput input;
    input.start(false, false, 0, 0);
    // A number outside the two buttons has to be accepted both in an event and in a question, so
    // it must not be used unchecked as an index.
    input.button_changed(-1, true, 10, 20);
    EXPECT_FALSE(input.mouse_down(left) || input.mouse_down(right));
    EXPECT_FALSE(input.mouse_down(2) || input.mouse_down(-1));
    EXPECT_EQ(input.mouse_x(), 10) << "its event still moves the pointer";
}

}  // namespace
