/*
 * Checks the game's random generator against independent calculations of the same sequence. The
 * tests set the state, draw through random_real or random_int, and compare both the result and the
 * state left behind. Each draw moves the state two steps, so the expected values step the
 * recurrence twice as well. The state is shared by all draws, which is why each test sets it
 * first.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

namespace {

// The same generator computed another way: a plain 64-bit multiply and modulo.
int64_t next_by_modulo(int64_t state) {
    // The largest state times 48271 is about 1.04e14, far inside 64 bits, so the product cannot
    // overflow before the modulo.
    return state * 48271 % 2147483647;
}

// random_int's result from two consecutive states, as the game defines it.
int expected_draw(int64_t s1, int64_t s2, int a, int b) {
    const int64_t lo = std::min(a, b);
    const int64_t hi = std::max(a, b);
    // The first state gives bits 2 to 28, and the second, divided by 2^27, gives a value below 4
    // that fills the two cleared bits and the fraction. The sum stays below 2^29, so u stays below
    // 1.
    const double u = (static_cast<double>(s1 & ((1 << 29) - 4)) +
                      static_cast<double>(s2 & ((1 << 29) - 8)) / (1 << 27)) /
                     (1 << 29);
    // The span is taken in 64 bits because INT_MIN..INT_MAX holds 2^32 values. With bounds 1 and 6
    // and u = 0.5 the result is 1 + 3 = 4.
    return static_cast<int>(lo + static_cast<int64_t>(u * static_cast<double>(hi - lo + 1)));
}

TEST(Random, StartsAtItsFixedStateAndStepsLikeAPlainModulo) {
    set_random_state(random_start_state);
    EXPECT_EQ(random_state(), 4660);
    int64_t expected = 4660;
    for (int i = 0; i < 100000; ++i) {
        random_real();
        expected = next_by_modulo(next_by_modulo(expected));
        ASSERT_EQ(random_state(), expected) << "after " << i + 1 << " reals";
    }
}

TEST(Random, FarValueMatchesTheStandardLibrarysMinimalStandardGenerator) {
    // std::minstd_rand is the same recurrence; its 10000th value from state 1 is 399268537.
    set_random_state(1);
    for (int i = 0; i < 5000; ++i) {
        random_real();
    }
    EXPECT_EQ(random_state(), 399268537);

    std::minstd_rand reference(4660);
    // Calling reference() takes one more step itself, so discarding one fewer lands on step 24690,
    // two for each of the 12345 draws.
    reference.discard(2 * 12345 - 1);
    set_random_state(random_start_state);
    for (int i = 0; i < 12345; ++i) {
        random_int(1, 6);
    }
    EXPECT_EQ(static_cast<uint32_t>(random_state()), reference());
}

TEST(Random, StatesNearTheModulusStayInRange) {
    // 1 and 2147483646 are the lowest and highest states. 44488 is the largest state whose product
    // with 48271 is still below the modulus, so 44487 and 44488 need no reduction in their first
    // step.
    for (int64_t start : {1LL, 2147483646LL, 2147483645LL, 44488LL, 44487LL, 1234567890LL}) {
        set_random_state(static_cast<int32_t>(start));
        random_real();
        EXPECT_EQ(random_state(), next_by_modulo(next_by_modulo(start))) << start;
    }
}

struct Bounds {
    int a, b;
};

TEST(Random, EachDrawTakesTwoStatesWhateverItsBounds) {
    const Bounds cases[] = {{1, 6},
                            {6, 1},
                            {1, 100},
                            {100, 1},
                            {7, 7},
                            {-5, -1},
                            {-1, -5},
                            {-3, 3},
                            {0, 1023},
                            {767, 0},
                            {INT_MIN, INT_MAX},
                            {INT_MAX, INT_MIN},
                            {INT_MIN, INT_MIN}};
    for (const Bounds& bounds : cases) {
        set_random_state(random_start_state);
        int64_t state = random_start_state;
        for (int i = 0; i < 2000; ++i) {
            const int64_t s1 = next_by_modulo(state);
            const int64_t s2 = next_by_modulo(s1);
            state = s2;
            const int drawn = random_int(bounds.a, bounds.b);
            ASSERT_EQ(drawn, expected_draw(s1, s2, bounds.a, bounds.b))
                << bounds.a << ".." << bounds.b << " draw " << i;
            ASSERT_GE(drawn, std::min(bounds.a, bounds.b));
            ASSERT_LE(drawn, std::max(bounds.a, bounds.b));
            ASSERT_EQ(random_state(), state);
        }
    }
}

TEST(Random, BoundsInReverseGiveTheSameDraws) {
    for (int i = 0; i < 500; ++i) {
        set_random_state(random_start_state + i);
        const int forward = random_int(-20, 35);
        set_random_state(random_start_state + i);
        EXPECT_EQ(random_int(35, -20), forward);
    }
}

TEST(Random, EveryValueOfASmallRangeTurnsUp) {
    set_random_state(random_start_state);
    int seen[6] = {};
    for (int i = 0; i < 6000; ++i) {
        ++seen[random_int(1, 6) - 1];
    }
    for (int count : seen) {
        // A fair spread gives 1000 of each value with a standard deviation near 29, so 150 either
        // way is wide. The start state is fixed, so the counts are the same on every run.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(Random, RealsLieInTheHalfOpenUnitInterval) {
    set_random_state(random_start_state);
    for (int i = 0; i < 100000; ++i) {
        const double u = random_real();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

}  // namespace
