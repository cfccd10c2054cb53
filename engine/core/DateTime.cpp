// Local offsets come from the C library (localtime_r) so that TZ and tzset() are honoured.
#include "engine/core/DateTime.h"

#include <cstdio>
#include <ctime>

namespace eng {
namespace {

using namespace std::chrono;
constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;

seconds LocalOffsetAt(DateTime::Instant instant) {
    const std::time_t t = static_cast<std::time_t>(floor<seconds>(instant).time_since_epoch().count());
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return seconds(0);
    return seconds(tm.tm_gmtoff);
}

// Reads exactly `count` digits at text[pos]; advances pos.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += count;
    out = v;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime DateTime::Now() { return FromInstant(floor<Ticks>(system_clock::now())); }

DateTime DateTime::FromInstant(Instant instant) { return DateTime(instant, LocalOffsetAt(instant)); }

std::string DateTime::ToString() const {
    const local_time<Ticks> local = Local();
    const local_days day = floor<days>(local);
    const year_month_day ymd{day};
    const int64_t tod = (local - day).count();
    const int64_t secs = tod / TicksPerSecond;
    int64_t frac = tod % TicksPerSecond;

    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                          static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                          static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60),
                          static_cast<int>(secs % 60));
    if (frac > 0) {
        int digits = 7;
        while (frac % 10 == 0) {
            frac /= 10;
            --digits;
        }
        n += std::snprintf(buf + n, sizeof buf - n, ".%0*lld", digits, static_cast<long long>(frac));
    }
    const int64_t off = offset.count();
    const int64_t offMinutes = (off < 0 ? -off : off) / 60;
    n += std::snprintf(buf + n, sizeof buf - n, "%c%02d:%02d", off < 0 ? '-' : '+',
                       static_cast<int>(offMinutes / 60), static_cast<int>(offMinutes % 60));
    return std::string(buf, static_cast<size_t>(n));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, s))
        return std::nullopt;

    // Digits beyond the seventh are below the tick and are cut off.
    int64_t frac = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 7) frac = frac * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) frac *= 10;
    }

    // Without an offset the text is a local wall-clock reading.
    std::optional<int64_t> offsetSeconds;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
        offsetSeconds = 0;
    } else if (pos < text.size()) {
        if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
        const bool negative = text[pos++] == '-';
        int oh = 0, om = 0;
        if (!ReadDigits(text, pos, 2, oh) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, om))
            return std::nullopt;
        if (oh > 23 || om > 59) return std::nullopt;
        offsetSeconds = (negative ? -1 : 1) * (oh * 3600 + om * 60);
    }
    if (pos != text.size()) return std::nullopt;

    const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;

    const Ticks wall = sys_days(ymd).time_since_epoch() + hours(h) + minutes(mi) + seconds(s) + Ticks(frac);
    if (!offsetSeconds) {
        // The zone's offset at that reading: first guess at the reading taken as UTC, then once more
        // at the moment that guess gives, which settles it except inside a clock change.
        const seconds guess = LocalOffsetAt(Instant(wall));
        offsetSeconds = LocalOffsetAt(Instant(wall - guess)).count();
    }
    const DateTime read = FromInstant(Instant(wall - seconds(*offsetSeconds)));
    // The text form has four digits of year: keep to moments whose local reading it can write.
    const int localYear = static_cast<int>(year_month_day{floor<days>(read.Local())}.year());
    if (localYear < 0 || localYear > 9999) return std::nullopt;
    return read;
}

}  // namespace eng
