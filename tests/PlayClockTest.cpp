/*
 * Checks the text form of a play time and the counter behind it, and that both agree at the
 * largest time.
 */
#include "PlayClock.h"

#include <gtest/gtest.h>

using namespace game;

TEST(FormatTime, WritesEachFieldUnpaddedWithABlankOrItsSign)
{
    // 32767 is 9 * 3600 + 6 * 60 + 7, hence 9: 6: 7. The unset -1 shows -1 in all three fields,
    // which plain division would not give.
    const struct {
        std::int16_t seconds;
        const char* text;
    } cases[] = {
        {-1, "-1:-1:-1"},
        {0, " 0: 0: 0"},
        {9, " 0: 0: 9"},
        {59, " 0: 0: 59"},
        {60, " 0: 1: 0"},
        {61, " 0: 1: 1"},
        {754, " 0: 12: 34"},
        {3599, " 0: 59: 59"},
        {3600, " 1: 0: 0"},
        {3660, " 1: 1: 0"},
        {3725, " 1: 2: 5"},
        {32767, " 9: 6: 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTime(c.seconds), c.text) << c.seconds;
}

TEST(PlayClock, StartsUnsetAndStopsAtItsLimitInsteadOfWrapping)
{
    PlayClock clock;
    EXPECT_EQ(clock.elapsedSeconds(), -1);
    clock.set(0);
    clock.advance();
    EXPECT_EQ(clock.elapsedSeconds(), 1);

    // One below the limit, so the first advance reaches it and the other two must leave it there.
    clock.set(PlayClock::kMaximum - 1);
    clock.advance();
    clock.advance();
    clock.advance();
    EXPECT_EQ(clock.elapsedSeconds(), PlayClock::kMaximum);
    EXPECT_EQ(formatTime(clock.elapsedSeconds()), " 9: 6: 7");
}
