// TimeSpan's text form both ways and its conversion from seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/TimeSpan.h"

namespace eng {
namespace {

// Checks the text form of time spans, [-][d.]hh:mm:ss[.fffffff], in both directions, then
// conversion from seconds, arithmetic and order. Expected values are mostly given in ticks, built
// from S, which is 10,000,000 ticks a second.
constexpr int64_t S = TimeSpan::TicksPerSecond;

TEST(TimeSpanTest, TextFormRoundTrips) {
    struct Case {
        int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {5 * 60 * S, "00:05:00"},
        {S * 3 / 2, "00:00:01.5000000"},
        {1, "00:00:00.0000001"},
        {(86400 + 2 * 3600 + 3 * 60 + 4) * S, "1.02:03:04"},
        {(12 * 86400 + 23 * 3600 + 59 * 60 + 59) * S + 9999999, "12.23:59:59.9999999"},
        {-S, "-00:00:01"},
        {-(86400 * S + 1), "-1.00:00:00.0000001"},
        {std::numeric_limits<int64_t>::max(), "10675199.02:48:05.4775807"},
        {std::numeric_limits<int64_t>::min(), "-10675199.02:48:05.4775808"},
    };
    // The smallest int64 has a magnitude one above the largest, so formatting or parsing it by way
    // of a positive int64 would overflow.
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpan::FromTicks(c.ticks).ToString(), c.text);
        const auto back = TimeSpan::Parse(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->Ticks(), c.ticks) << c.text;
    }
}

TEST(TimeSpanTest, ParseTakesShortFractionsAndRejectsOtherForms) {
    // A short fraction is filled up on the right: .5 is 5,000,000 ticks, not 5.
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5")->Ticks(), S * 3 / 2);
    // The sign must survive although hours, minutes and seconds are all zero.
    EXPECT_EQ(TimeSpan::Parse("-00:00:00.25")->Ticks(), -S / 4);
    // Fields need two digits and must be in range, and a fraction has one to seven digits.
    // 10675199.02:48:05.4775808 is one tick too large, though the same text with a minus sign is
    // valid.
    for (const char* bad : {"", "-", "5", "0:05:00", "00:5:00", "00:05", "00:60:00", "24:00:00", "00:00:60",
                            "00:00:00.", "00:00:00.12345678", "00:00:00,5", "1.", ".00:00:00", " 00:00:00",
                            "00:00:00 ", "+00:00:01", "10675200.00:00:00", "10675199.02:48:05.4775808",
                            "123456789.00:00:00", "00:00:00.5x"}) {
        EXPECT_FALSE(TimeSpan::Parse(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(TimeSpanTest, FromSecondsRoundsToTicksAndSaturates) {
    EXPECT_EQ(TimeSpan::FromSeconds(300).ToString(), "00:05:00");
    // 1.5 ticks, rounded to 2.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000015).Ticks(), 2);
    EXPECT_EQ(TimeSpan::FromSeconds(-2.5).Ticks(), -25'000'000);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(150.25).TotalSeconds(), 150.25);
    // Casting a double beyond the int64 range is undefined in C++, so such values end at the
    // limits, and NaN becomes 0.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
}

TEST(TimeSpanTest, ArithmeticAndOrder) {
    TimeSpan t = TimeSpan::FromSeconds(10);
    t -= TimeSpan::FromSeconds(2.5);
    EXPECT_EQ(t, TimeSpan::FromSeconds(7.5));
    EXPECT_LT(-t, TimeSpan::Zero());
    EXPECT_EQ((t + t).TotalSeconds(), 15.0);
    // One tick apart: 600,000,000 against 599,999,999.
    EXPECT_GT(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(59.9999999));
}

}  // namespace
}  // namespace eng
