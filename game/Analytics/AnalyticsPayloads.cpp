/*
 * Builds the JSON text of the level events by joining strings in a fixed key order. Each ToJson
 * passes its day count through RoundTripNumber, while the two clock helpers turn tick differences
 * into the days and seconds that such events carry.
 */
#include "game/Analytics/AnalyticsPayloads.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>

namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string RoundTripNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to zero, so the sign bit decides the text.
    if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
    // Shortest round-trip digits, then laid out by the decimal exponent.
    char buf[64];
    // Scientific form gives digits and exponent separately: 1200 becomes "1.2e+03", so digits "12"
    // and exponent 3.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    size_t e = sci.find('e');
    int exponent = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    std::string out = negative ? "-" : "";
    // Exponents -4 to 14 are written plainly; 0.000095 has exponent -5 and falls through to
    // "9.5E-05".
    if (exponent > -5 && exponent < 15) {
        if (exponent < 0) {
            // 0.00025 has digits "25" and exponent -4, so three zeros follow the point.
            out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            // The digits end before the point: "12" with exponent 3 is padded to "1200", and ".0"
            // follows below.
            out += digits + std::string(static_cast<size_t>(exponent + 1) - digits.size(), '0');
        } else {
            // The point falls inside the digits: "125" with exponent 1 splits into "12.5".
            out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                   digits.substr(static_cast<size_t>(exponent + 1));
        }
        if (out.find('.') == std::string::npos) out += ".0";
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char exp[16];
    // The exponent has a sign and at least two digits, as in "1E+15".
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp;
}

// The result is negative when `later` precedes `earlier`, as after the clock was set back.
double DaysBetween(const eng::DateTime& later, const eng::DateTime& earlier) {
    return static_cast<double>((later - earlier).Ticks()) * 1.1574074074074074e-12;
}

int SecondsBetween(const eng::DateTime& later, const eng::DateTime& earlier) {
    // A tick is 1e-7 seconds, so 19,000,000 ticks give 1.9, which truncates to 1; -1.9 gives -1.
    double seconds = static_cast<double>((later - earlier).Ticks()) * 1e-7;
    // Clamped before the cast: a clock moved by decades must not make the cast undefined.
    seconds = std::trunc(seconds);
    if (seconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (seconds < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(seconds);
}

std::string LevelStartEvent::ToJson() const {
    return "{\"level\":" + std::to_string(level) + ",\"days_since_reg\":" + RoundTripNumber(days_since_reg) + "}";
}

std::string LevelCompleteEvent::ToJson() const {
    return "{\"level\":" + std::to_string(level) + ",\"time_spent\":" + std::to_string(time_spent) +
           ",\"days_since_reg\":" + RoundTripNumber(days_since_reg) + "}";
}

// Only the reason is free text, so it alone needs quoting and escaping.
std::string LevelFailEvent::ToJson() const {
    return "{\"level\":" + std::to_string(level) + ",\"reason\":" + Quoted(reason) +
           ",\"time_spent\":" + std::to_string(time_spent) + ",\"days_since_reg\":" + RoundTripNumber(days_since_reg) +
           "}";
}
