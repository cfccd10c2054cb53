// TimeSpan arithmetic helpers and its text form.
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace eng {
namespace {

constexpr uint64_t TicksPerSecondU = 10'000'000;
// Whole days in the longest span; bounding days keeps the sum below inside 64 unsigned bits.
constexpr uint64_t MaxDays = 10'675'199;

// Reads exactly `count` digits at text[pos]; advances pos.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, uint64_t& out) {
    // On either failure pos and out keep their old values, since both are written only after the
    // last digit has passed.
    if (pos + count > text.size()) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    pos += count;
    out = v;
    return true;
}

// Counts digits without moving pos, so Parse can look at the character after the run before
// deciding what the run means.
size_t DigitRun(std::string_view text, size_t pos) {
    size_t n = 0;
    while (pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9') ++n;
    return n;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double t = std::round(seconds * static_cast<double>(TicksPerSecond));
    // NaN must be caught here: it fails both range tests below, and converting it to an integer is
    // undefined.
    if (std::isnan(t)) return TimeSpan();
    // 2^63 is exactly representable; anything at or past it saturates.
    if (t >= 9223372036854775808.0) return TimeSpan(std::numeric_limits<int64_t>::max());
    if (t <= -9223372036854775808.0) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(t));
}

std::string TimeSpan::ToString() const {
    // Unsigned magnitude so that the most negative span prints too.
    const uint64_t mag = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t frac = mag % TicksPerSecondU;
    const uint64_t secs = mag / TicksPerSecondU;
    const uint64_t days = secs / 86400;
    char buf[64];
    int n = 0;
    if (ticks < 0) buf[n++] = '-';
    if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", static_cast<unsigned>(secs / 3600 % 24),
                       static_cast<unsigned>(secs / 60 % 60), static_cast<unsigned>(secs % 60));
    // The zero padding carries the place value: one tick prints as ".0000001", while half a second
    // prints as ".5000000".
    if (frac > 0) n += std::snprintf(buf + n, sizeof buf - n, ".%07llu", static_cast<unsigned long long>(frac));
    return std::string(buf, static_cast<size_t>(n));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;

    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, frac = 0;
    const size_t lead = DigitRun(text, pos);
    if (lead == 0) return std::nullopt;
    // A point after the first run makes it a day count; otherwise pos stays put and the run is
    // read as hours. "1.02:03:04" takes days = 1 here, "02:03:04" skips the block.
    if (pos + lead < text.size() && text[pos + lead] == '.') {
        // The length test comes first so that a long run of digits cannot overflow while being
        // read; MaxDays itself has eight digits.
        if (lead > 8 || !ReadDigits(text, pos, lead, days) || days > MaxDays) return std::nullopt;
        ++pos;
    }
    // The length test must precede text[pos++], which reads the separator and steps over it in one
    // go.
    if (!ReadDigits(text, pos, 2, hours) || pos >= text.size() || text[pos++] != ':') return std::nullopt;
    if (!ReadDigits(text, pos, 2, minutes) || pos >= text.size() || text[pos++] != ':') return std::nullopt;
    if (!ReadDigits(text, pos, 2, seconds)) return std::nullopt;
    if (pos < text.size()) {
        if (text[pos++] != '.') return std::nullopt;
        const size_t digits = DigitRun(text, pos);
        if (digits == 0 || digits > 7 || pos + digits != text.size()) return std::nullopt;
        ReadDigits(text, pos, digits, frac);
        // Scales a short fraction up to ticks: ".5" has one digit, so 5 is multiplied by ten six
        // times and becomes 5,000,000.
        for (size_t i = digits; i < 7; ++i) frac *= 10;
    }
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;

    const uint64_t mag = ((days * 86400 + hours * 3600 + minutes * 60 + seconds) * TicksPerSecondU) + frac;
    // The negative side reaches one tick further, so the smallest int64_t that ToString can print
    // also parses.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (mag > limit) return std::nullopt;
    // Negating while still unsigned avoids signed overflow when mag is 2^63.
    return TimeSpan(negative ? static_cast<int64_t>(0 - mag) : static_cast<int64_t>(mag));
}

}  // namespace eng
