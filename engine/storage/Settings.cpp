// Parse errors are reported by byte position or error number only: the library's own message
// quotes the text around the fault, which may be a secret.
#include "engine/storage/Settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"

namespace eng {

// The order decides who wins: the second file overwrites keys of the first, so a key in both ends
// with the data directory's value.
Settings::Settings(const std::string& contentFile, const std::string& dataDirectory) {
    Overlay(contentFile, true);
    Overlay(DataDir::Join(dataDirectory, "settings.json"), false);
}

// The default stands in only for an absent key; one stored as an empty string comes back empty.
std::string Settings::Get(std::string_view key, std::string_view defaultValue) const {
    const auto it = values.find(key);
    return it == values.end() ? std::string(defaultValue) : it->second;
}

void Settings::Overlay(const std::string& file, bool required) {
    std::error_code ec;
    // With an error code exists does not throw, and a path it fails to examine is treated like a
    // missing one.
    if (!std::filesystem::exists(file, ec)) {
        if (required) Log::Error("Settings file " + file + " is missing");
        return;
    }
    const std::optional<std::string> text = DataDir::ReadAll(file);
    if (!text) {
        Log::Error("Settings file " + file + " cannot be read; ignored");
        return;
    }
    nlohmann::json doc;
    // The two specific types derive from json::exception, so they have to be caught before it.
    // Each failure returns before values is touched, which keeps what an earlier file supplied.
    try {
        doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("Settings file " + file + " is not valid JSON (error at byte " + std::to_string(e.byte) +
                   "); ignored");
        return;
    } catch (const nlohmann::json::out_of_range&) {
        Log::Error("Settings file " + file + " holds a number beyond the range of a double; ignored");
        return;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Settings file " + file + " cannot be read as JSON (error " + std::to_string(e.id) + "); ignored");
        return;
    }
    if (!doc.is_object()) {
        Log::Error("Settings file " + file + " is not a JSON object; ignored");
        return;
    }
    for (const auto& [key, v] : doc.items()) {
        if (v.is_string()) {
            // Assignment, not emplace, which would keep the earlier file's value. A member that is
            // not a string is skipped alone, and an earlier value under its key stays.
            values[key] = v.get<std::string>();
        } else {
            Log::Error("Settings file " + file + ": '" + key + "' is not a string; ignored");
        }
    }
}

}  // namespace eng
