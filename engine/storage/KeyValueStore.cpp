// Floats are stored as the double of the same value, which JSON text carries exactly, so a float
// read back is bit-identical to the one written.
#include "engine/storage/KeyValueStore.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"

namespace eng {
namespace {

using nlohmann::json;

template <class Map>
void Erase(Map& map, std::string_view key) {
    if (auto it = map.find(key); it != map.end()) map.erase(it);
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

KeyValueStore::KeyValueStore(const std::string& directory)
    : path(DataDir::Join(directory, "store.json")) {
    Load();
}

void KeyValueStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;  // first start

    std::string problem;
    const std::optional<std::string> text = DataDir::ReadAll(path);
    if (!text) {
        problem = "it cannot be read";
    } else {
        problem = ParseInto(*text);
    }
    if (problem.empty()) return;

    ints.clear();
    floats.clear();
    strings.clear();
    if (const auto aside = DataDir::KeepAside(path)) {
        Log::Error("Key-value store " + path + " is unreadable: " + problem + "; kept aside as " + *aside +
                   ", starting empty");
    } else {
        blocked = true;
        Log::Error("Key-value store " + path + " is unreadable: " + problem +
                   "; it could not be kept aside, so this run will not save over it");
    }
}

std::string KeyValueStore::ParseInto(std::string_view text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        if (text.empty()) return "the file is empty";
        if (e.byte > text.size()) return "it is truncated (the JSON stops after " + std::to_string(text.size()) + " bytes)";
        return "it is not valid JSON (error at byte " + std::to_string(e.byte) + ")";
    }
    if (!doc.is_object()) return "it is not a JSON object";
    for (const auto& [name, member] : doc.items()) {
        if (name != "ints" && name != "floats" && name != "strings") return "unknown member " + Quoted(name);
        if (!member.is_object()) return "member " + Quoted(name) + " is not an object";
    }
    if (const auto it = doc.find("ints"); it != doc.end()) {
        for (const auto& [key, v] : it->items()) {
            const bool fits = v.is_number_unsigned()  ? v.get<uint64_t>() <= uint64_t{INT32_MAX}
                              : v.is_number_integer() ? v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX
                                                      : false;
            if (!fits) return "ints " + Quoted(key) + " is not a 32-bit integer";
            ints.emplace(key, static_cast<int>(v.get<int64_t>()));
        }
    }
    if (const auto it = doc.find("floats"); it != doc.end()) {
        for (const auto& [key, v] : it->items()) {
            const double d = v.is_number() ? v.get<double>() : NAN;
            if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return "floats " + Quoted(key) + " is not a float";
            floats.emplace(key, static_cast<float>(d));
        }
    }
    if (const auto it = doc.find("strings"); it != doc.end()) {
        for (const auto& [key, v] : it->items()) {
            if (!v.is_string()) return "strings " + Quoted(key) + " is not a string";
            strings.emplace(key, v.get<std::string>());
        }
    }
    return "";
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = ints.find(key);
    return it == ints.end() ? defaultValue : it->second;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = floats.find(key);
    return it == floats.end() ? defaultValue : it->second;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = strings.find(key);
    return it == strings.end() ? std::string(defaultValue) : it->second;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    ForgetKey(key);
    ints.emplace(std::string(key), value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Key-value store: float " + Quoted(key) + " not set: the value is not a finite number");
        return;
    }
    ForgetKey(key);
    floats.emplace(std::string(key), value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    ForgetKey(key);
    strings.emplace(std::string(key), std::string(value));
}

bool KeyValueStore::Has(std::string_view key) const {
    return ints.count(key) || floats.count(key) || strings.count(key);
}

void KeyValueStore::Delete(std::string_view key) { ForgetKey(key); }

void KeyValueStore::ForgetKey(std::string_view key) {
    Erase(ints, key);
    Erase(floats, key);
    Erase(strings, key);
}

bool KeyValueStore::Save() {
    if (blocked) {
        Log::Error("Key-value store " + path + " not saved: the unreadable file there was not kept aside");
        return false;
    }
    using ojson = nlohmann::ordered_json;
    ojson doc = {{"ints", ojson::object()}, {"floats", ojson::object()}, {"strings", ojson::object()}};
    for (const auto& [k, v] : ints) doc["ints"][k] = v;
    for (const auto& [k, v] : floats) doc["floats"][k] = static_cast<double>(v);
    for (const auto& [k, v] : strings) doc["strings"][k] = v;
    // Bytes that are not UTF-8 become U+FFFD rather than failing the whole save.
    return DataDir::WriteAtomic(path, doc.dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace eng
