/*
 * Each case runs a function in a child and reads what it writes to the descriptor it is given. The
 * function's return value becomes the exit status that wait() reports, while a child ended by
 * kill() has no status of its own and reports -1.
 */
#include "platform/presentation/child_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

TEST(ChildProcess, AnswersThroughThePipeAndEndsWithItsStatus) {
    ChildProcess child([](int answer) {
        const std::string text = "opengl\nllvmpipe\n";
        if (write(answer, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            return 1;
        }
        return 7;
    });
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.read_answer(steady_clock::now() + milliseconds(5000)), "opengl\nllvmpipe\n");
    EXPECT_EQ(child.wait().status, 7);
    EXPECT_FALSE(child.started());
}

TEST(ChildProcess, AChildThatHangsGivesNoAnswerAndIsKilled) {
    ChildProcess child([](int answer) {
        if (write(answer, "half", 4) == 4) {
            pause();
        }
        return 0;
    });
    const auto before = steady_clock::now();
    // The four bytes do not count as an answer: when the deadline passes with the child still
    // running, the result is empty.
    EXPECT_EQ(child.read_answer(before + milliseconds(200)), std::nullopt);
    EXPECT_LT(steady_clock::now() - before, milliseconds(2000));
    EXPECT_EQ(child.kill().status, -1);  // it did not exit by itself
}

}  // namespace
