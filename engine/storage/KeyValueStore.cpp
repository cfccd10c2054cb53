/*
 * Holds typed values in memory and touches the disk only at set moments. The constructor loads the
 * file, getters and setters then work on the three maps alone, Save turns them into text for the
 * background writer, and Flush waits for that writer. What loading finds decides whether this run
 * may save at all: an unreadable file that could not be moved away blocks each later Save.
 */
#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"

namespace eng {
namespace {

// Finds the key as a string_view through the map's transparent comparator and erases by iterator,
// because std::map takes no string_view in erase before C++23.
template <class Map>
void Erase(Map& map, std::string_view key) {
    if (auto it = map.find(key); it != map.end()) map.erase(it);
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

KeyValueStore::KeyValueStore(const std::string& directory)
    : path(DataDir::Join(directory, "store.json")), writer(path) {
    Load();
    // What killed writes left; nothing writes this file yet.
    DataDir::RemoveStrayTemporaries(path);
}

void KeyValueStore::Load() {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present and goes on to
    // the read below instead of passing for a first start.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;  // first start

    std::string problem;
    const std::optional<std::string> text = DataDir::ReadAll(path);
    if (!text) {
        problem = "it cannot be read";
    } else {
        problem = StoreJson::Read(*text, values);
    }
    if (problem.empty()) return;

    // Read may have stored entries before it met the fault, for example all the ints ahead of a
    // bad float, so the partial result is dropped.
    values = StoreValues();
    if (const auto aside = DataDir::KeepAside(path)) {
        Log::Error("Key-value store " + path + " is unreadable: " + problem + "; kept aside as " + *aside +
                   ", starting empty");
    } else {
        blocked = true;
        Log::Error("Key-value store " + path + " is unreadable: " + problem +
                   "; it could not be kept aside, so this run will not save over it");
    }
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values.ints.find(key);
    return it == values.ints.end() ? defaultValue : it->second;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values.floats.find(key);
    return it == values.floats.end() ? defaultValue : it->second;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values.strings.find(key);
    return it == values.strings.end() ? std::string(defaultValue) : it->second;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    // emplace does not replace an existing entry, so without this an old int would win over the
    // new one, and a float or string under the key would stay beside it.
    ForgetKey(key);
    values.ints.emplace(std::string(key), value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // Tested before ForgetKey, so a refused value leaves what the key held untouched.
    if (!std::isfinite(value)) {
        Log::Error("Key-value store: float " + Quoted(key) + " not set: the value is not a finite number");
        return;
    }
    ForgetKey(key);
    values.floats.emplace(std::string(key), value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    ForgetKey(key);
    values.strings.emplace(std::string(key), std::string(value));
}

bool KeyValueStore::Has(std::string_view key) const {
    return values.ints.count(key) || values.floats.count(key) || values.strings.count(key);
}

void KeyValueStore::Delete(std::string_view key) { ForgetKey(key); }

void KeyValueStore::ForgetKey(std::string_view key) {
    Erase(values.ints, key);
    Erase(values.floats, key);
    Erase(values.strings, key);
}

bool KeyValueStore::Save() {
    if (blocked) {
        if (!blockedReported) {
            Log::Error("Key-value store " + path +
                       " not saved: the unreadable file there was not kept aside; progress is not being kept");
        }
        blockedReported = true;
        return false;
    }
    // The text is built here, so setters called later do not change this save. True means handed
    // over, not yet written.
    writer.Write(StoreJson::Write(values));
    return true;
}

void KeyValueStore::Flush() { writer.Flush(); }

}  // namespace eng
