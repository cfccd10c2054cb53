// Floats are stored as the double of the same value, which JSON text carries exactly, so a float
// read back is bit-identical to the one written.
#include "engine/storage/StoreJson.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// The maps are already in key order, so each node goes in at the end: no search per key.
template <class Map>
std::string MemberText(const Map& map) {
    // get_ref throws unless the value already is an object, hence json::object() first. It gives
    // access to the underlying map, which takes an insertion hint.
    json member = json::object();
    auto& object = member.get_ref<json::object_t&>();
    for (const auto& [key, value] : map) object.emplace_hint(object.end(), key, value);
    return member.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Checks the shape of every member first, then fills ints, floats and strings in turn and stops at
// the first fault. Entries stored before the fault stay in values, so the caller has to discard
// them when the result is not empty. An absent member is accepted and adds nothing.
std::string ReadDocument(const json& doc, StoreValues& values) {
    if (!doc.is_object()) return "it is not a JSON object";
    for (const auto& [name, member] : doc.items()) {
        if (name != "ints" && name != "floats" && name != "strings") return "unknown member " + Quoted(name);
        if (!member.is_object()) return "member " + Quoted(name) + " is not an object";
    }
    if (const auto it = doc.find("ints"); it != doc.end()) {
        for (const auto& [key, v] : it->items()) {
            // The unsigned case comes first because is_number_integer is true for unsigned numbers
            // too. Read as int64_t, 18446744073709551615 would turn into -1 and pass; compared as
            // uint64_t it is refused. A number written as 5.0 is neither kind and is refused as
            // well.
            const bool fits = v.is_number_unsigned()  ? v.get<uint64_t>() <= uint64_t{INT32_MAX}
                              : v.is_number_integer() ? v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX
                                                      : false;
            if (!fits) return "ints " + Quoted(key) + " is not a 32-bit integer";
            values.ints.emplace(key, static_cast<int>(v.get<int64_t>()));
        }
    }
    if (const auto it = doc.find("floats"); it != doc.end()) {
        for (const auto& [key, v] : it->items()) {
            // Whole numbers are accepted, so 3 loads as 3.0f. Anything but a number becomes NAN
            // and fails the same finite test.
            const double d = v.is_number() ? v.get<double>() : NAN;
            // The limit has to be tested before the cast: 1e39 is a valid double, but converting a
            // double outside float's range is undefined.
            if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return "floats " + Quoted(key) + " is not a float";
            values.floats.emplace(key, static_cast<float>(d));
        }
    }
    if (const auto it = doc.find("strings"); it != doc.end()) {
        for (const auto& [key, v] : it->items()) {
            if (!v.is_string()) return "strings " + Quoted(key) + " is not a string";
            values.strings.emplace(key, v.get<std::string>());
        }
    }
    return "";
}

}  // namespace

// The outer object is joined by hand, which fixes the order ints, floats, strings; a json object
// would sort the names and put floats first.
std::string StoreJson::Write(const StoreValues& values) {
    return R"({"ints":)" + MemberText(values.ints) + R"(,"floats":)" + MemberText(values.floats) +
           R"(,"strings":)" + MemberText(values.strings) + "}";
}

std::string StoreJson::Read(std::string_view text, StoreValues& values) {
    try {
        return ReadDocument(json::parse(text), values);
    } catch (const json::parse_error& e) {
        // Empty text fails at byte 1, which is past its size of 0, so the next test would call it
        // truncated.
        if (text.empty()) return "the file is empty";
        // Byte positions count from 1 and the end of input is size + 1. Text cut off after the 8
        // bytes {"ints": reports byte 9, which is how truncation is told from a fault inside the
        // text.
        if (e.byte > text.size()) return "it is truncated (the JSON stops after " + std::to_string(text.size()) + " bytes)";
        return "it is not valid JSON (error at byte " + std::to_string(e.byte) + ")";
    } catch (const json::out_of_range&) {
        return "it holds a number beyond the range of a double";
    } catch (const json::exception& e) {
        return "it cannot be read as JSON (error " + std::to_string(e.id) + ")";
    }
}

}  // namespace eng
