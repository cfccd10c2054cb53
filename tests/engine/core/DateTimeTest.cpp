// DateTime's text form under fixed time zones, and reading a moment back into the local zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace eng {
namespace {

using namespace std::chrono;

// Sets TZ for the test and puts the previous one back.
class DateTimeTest : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so a zone left behind would reach later tests.
    // A variable that was unset is removed again rather than set to empty text.
    void TearDown() override {
        if (saved) setenv("TZ", saved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // tzset makes the C library read TZ again after the change. In this notation the sign is
    // reversed: "<+03>-3" is a zone three hours ahead of UTC.
    void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Copied into a string when the fixture is built, before any UseZone, because setenv may
    // invalidate the pointer that getenv returned.
    std::optional<std::string> saved = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

// Builds a UTC moment without using the local zone. There are ten million ticks to a second, so
// 5000000 ticks are written as ".5".
DateTime::Instant At(int y, unsigned mo, unsigned d, int h, int mi, int s, int64_t ticks) {
    return DateTime::Instant(sys_days(year(y) / mo / d).time_since_epoch() + hours(h) + minutes(mi) + seconds(s) +
                             DateTime::Ticks(ticks));
}

TEST_F(DateTimeTest, WritesLocalTimeFractionAndOffset) {
    struct Case {
        const char* tz;
        DateTime::Instant utc;
        const char* text;
    } cases[] = {
        {"UTC0", At(2024, 3, 5, 10, 20, 30, 0), "2024-03-05T10:20:30+00:00"},
        {"<+03>-3", At(2024, 3, 5, 10, 20, 30, 1234567), "2024-03-05T13:20:30.1234567+03:00"},
        {"<+03>-3", At(2024, 3, 5, 22, 0, 0, 5000000), "2024-03-06T01:00:00.5+03:00"},
        {"<+0530>-5:30", At(2024, 12, 31, 20, 0, 0, 100), "2025-01-01T01:30:00.00001+05:30"},
        {"<-0330>3:30", At(2024, 1, 1, 1, 0, 0, 1), "2023-12-31T21:30:00.0000001-03:30"},
        // Daylight saving: the offset is the one in force at that moment.
        {"EST5EDT,M3.2.0,M11.1.0", At(2024, 1, 15, 12, 0, 0, 0), "2024-01-15T07:00:00-05:00"},
        {"EST5EDT,M3.2.0,M11.1.0", At(2024, 7, 15, 12, 0, 0, 0), "2024-07-15T08:00:00-04:00"},
    };
    // Checks both directions under the same zone: the moment gives the text, and the text gives
    // the moment back. With +05:30, 20:00 on 31 December becomes 01:30 on 1 January of the next
    // year, and 100 ticks become ".00001" with the trailing zeros dropped.
    for (const Case& c : cases) {
        UseZone(c.tz);
        const DateTime t = DateTime::FromInstant(c.utc);
        EXPECT_EQ(t.ToString(), c.text) << c.tz;
        const auto back = DateTime::Parse(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, t) << c.text;
    }
}

TEST_F(DateTimeTest, ReadsTheSameMomentIntoTheLocalZone) {
    UseZone("<+03>-3");
    const auto t = DateTime::Parse("2024-07-15T08:00:00.25-04:00");
    ASSERT_TRUE(t.has_value());
    // 08:00 at -04:00 is 12:00 UTC, which the local zone then shows as 15:00. The offset in the
    // text sets the moment but is not kept for output.
    EXPECT_EQ(t->Utc(), At(2024, 7, 15, 12, 0, 0, 2500000));
    EXPECT_EQ(t->ToString(), "2024-07-15T15:00:00.25+03:00");
    EXPECT_EQ(DateTime::Parse("2024-07-15T12:00:00.25Z"), t);
}

TEST_F(DateTimeTest, NowRoundTripsToTheTick) {
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    const DateTime now = DateTime::Now();
    // Holds only if all seven fraction digits are written and read, since one lost tick would make
    // the two unequal.
    EXPECT_EQ(DateTime::Parse(now.ToString()), now) << now.ToString();
}

TEST_F(DateTimeTest, DifferenceIsOfLocalClockReadings) {
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    // Across the spring change 24 hours pass but the wall clock moves 25.
    const DateTime before = DateTime::FromInstant(At(2024, 3, 9, 12, 0, 0, 0));
    const DateTime after = DateTime::FromInstant(At(2024, 3, 10, 12, 0, 0, 0));
    // The two moments read 07:00 on the 9th and 08:00 on the 10th on the local clock, hence 25
    // hours.
    EXPECT_EQ((after - before).TotalSeconds(), 25 * 3600.0);
}

TEST_F(DateTimeTest, ReadsALocalReadingWithoutOffsetAndCutsFractionBeyondTheTick) {
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    const auto summer = DateTime::Parse("2024-07-15T08:00:00.25");
    ASSERT_TRUE(summer.has_value());
    // Without an offset, the zone's rule for that date applies: -04:00 in July and, on the next
    // line, -05:00 in January.
    EXPECT_EQ(summer, DateTime::Parse("2024-07-15T08:00:00.25-04:00"));
    EXPECT_EQ(DateTime::Parse("2024-01-15T08:00:00"), DateTime::Parse("2024-01-15T08:00:00-05:00"));
    // Digits past the seventh are cut, not rounded; rounding would end in 8.
    EXPECT_EQ(DateTime::Parse("2024-07-15T08:00:00.123456789-04:00"), DateTime::Parse("2024-07-15T08:00:00.1234567-04:00"));
}

TEST_F(DateTimeTest, RejectsMalformedText) {
    UseZone("UTC0");
    // Besides broken syntax, the list holds well-formed text with impossible values, such as 30
    // February, hour 24 or an offset of 24 hours. 23:00 on the last day of 9999 at -05:00 is
    // refused too, as its UTC moment falls in the year 10000.
    for (const char* bad : {"", "2024-03-05", "2024-03-05 10:20:30+00:00",
                            "2024-3-05T10:20:30+00:00", "2024-02-30T10:20:30+00:00", "2024-13-01T10:20:30+00:00",
                            "2024-03-05T24:00:00+00:00", "2024-03-05T10:60:30+00:00", "2024-03-05T10:20:30.+00:00",
                            "2024-03-05T10:20:30+0000", "9999-12-31T23:00:00-05:00", "2024-03-05T10:20:30+24:00",
                            "2024-03-05T10:20:30+00:00x", "2024-03-05T10:20:30Zx", "x2024-03-05T10:20:30Z"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace eng
