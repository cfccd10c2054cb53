// The number forms of the level payloads.
#include <gtest/gtest.h>

#include "game/Analytics/AnalyticsPayloads.h"

namespace {

// Pins down the exact text of numbers and JSON payloads, and the whole seconds and fractional days
// worked out between two clock times.
TEST(RoundTripNumber, WritesTheShortestRoundTripForm) {
    struct Case {
        double value;
        const char* text;
    };
    // Whole values keep a ".0", and the switch to an exponent is tested from both sides: 0.0001
    // stays plain while 1e-05 does not, and fifteen integer digits stay plain while 1e15 does not.
    for (Case c : {Case{0.0, "0.0"}, Case{2.5, "2.5"}, Case{3.0, "3.0"}, Case{-1.25, "-1.25"},
                   Case{9.5e-05, "9.5E-05"}, Case{1e-05, "1E-05"}, Case{0.0001, "0.0001"},
                   Case{1e15, "1E+15"}, Case{123456789012345.0, "123456789012345.0"},
                   Case{0.1, "0.1"}, Case{1.0 / 3.0, "0.3333333333333333"}})
        EXPECT_EQ(RoundTripNumber(c.value), c.text) << c.value;
}

TEST(LevelPayloads, KeysInOrderWithTheirNumberForms) {
    EXPECT_EQ((LevelStartEvent{4, 0.0}.ToJson()), "{\"level\":4,\"days_since_reg\":0.0}");
    EXPECT_EQ((LevelCompleteEvent{2, 61, 1.5}.ToJson()), "{\"level\":2,\"time_spent\":61,\"days_since_reg\":1.5}");
    EXPECT_EQ((LevelFailEvent{4, "enemies", 95, 2.5}.ToJson()),
              "{\"level\":4,\"reason\":\"enemies\",\"time_spent\":95,\"days_since_reg\":2.5}");
}

TEST(LevelPayloads, TimeAndDaysFromTheLocalClock) {
    eng::DateTime start = eng::DateTime::FromInstant(eng::DateTime::Instant{});
    // Ticks are 100 ns, so 957,000,000 of them are 95.7 s and 864,000,000,000 are one day.
    auto plus = [&](int64_t ticks) { return eng::DateTime::FromInstant(start.Utc() + eng::DateTime::Ticks(ticks)); };
    EXPECT_EQ(SecondsBetween(plus(957'000'000), start), 95);          // 95.7 s truncates
    EXPECT_EQ(SecondsBetween(plus(-957'000'000), start), -95);        // toward zero
    EXPECT_DOUBLE_EQ(DaysBetween(plus(864'000'000'000 * 5 / 2), start), 2.5);
    EXPECT_EQ(DaysBetween(start, start), 0.0);
}

}  // namespace
