// A local date and time: a moment with 100-nanosecond precision plus the local zone's offset at
// that moment, with the round-trip text yyyy-MM-ddTHH:mm:ss[.fffffff]+HH:mm used by saves.
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace eng {

class DateTime {
public:
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using Instant = std::chrono::sys_time<Ticks>;

    DateTime() = default;  // 1970-01-01T00:00:00+00:00
    static DateTime Now();
    // The moment as the local time zone (TZ) shows it.
    static DateTime FromInstant(Instant instant);

    Instant Utc() const { return instant; }
    std::chrono::local_time<Ticks> Local() const {
        return std::chrono::local_time<Ticks>(instant.time_since_epoch() + offset);
    }
    std::chrono::seconds Offset() const { return offset; }

    // Fraction with its trailing zeros removed and no point when zero; offset as +HH:mm/-HH:mm.
    std::string ToString() const;
    // Reads what ToString writes (offset "Z" too) as the same moment in the local time zone. A text
    // without an offset is a local reading; fraction digits beyond the seventh are cut off.
    static std::optional<DateTime> Parse(std::string_view text);

    // Difference of the two local wall-clock readings.
    TimeSpan operator-(const DateTime& other) const {
        return TimeSpan::FromTicks((Local() - other.Local()).count());
    }
    bool operator==(const DateTime&) const = default;

private:
    DateTime(Instant at, std::chrono::seconds off) : instant(at), offset(off) {}
    Instant instant{};
    std::chrono::seconds offset{0};
};

}  // namespace eng
