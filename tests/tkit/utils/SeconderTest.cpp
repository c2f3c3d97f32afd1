/*
 * Checks the time helpers against the system clock and the duration constants against one another.
 */
#include "tkit/utils/Seconder.h"

#include <gtest/gtest.h>

#include <chrono>

using tkit::utils::Seconder;

TEST(SeconderTest, TimestampsFollowTheSystemClock)
{
    const auto before =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::int64_t ms = Seconder::getSysTimeStampMS();
    EXPECT_GE(ms, before);
    EXPECT_LT(ms - before, 1000);
    // The division drops the milliseconds and the clock may pass into the next second between the
    // calls, so a difference of 1 is allowed.
    EXPECT_NEAR(Seconder::getSysTimestamp(), ms / 1000, 1);
    EXPECT_EQ(Seconder::DAY, 24 * Seconder::HOUR);
    EXPECT_EQ(Seconder::HOUR_12, 12 * Seconder::HOUR);
    EXPECT_EQ(Seconder::HALF, 2 * Seconder::QUART);
    EXPECT_EQ(Seconder::QUART, 15 * Seconder::MIN);
}
