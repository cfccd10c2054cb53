// The key-value store: integers, floats and strings under string keys, kept in memory and
// written to store.json ({"ints":{},"floats":{},"strings":{}}) only when Save() is called.
// A key holds one value: setting it with one type removes it from the other two.
// Saving builds the text and hands it to a background writer; the disk is never waited on
// except by Flush() and the destructor.
#pragma once
#include <string>
#include <string_view>

#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/StoreJson.h"

namespace eng {

class KeyValueStore {
public:
    // Loads directory/store.json. An unreadable file is renamed aside (never overwritten), an
    // error line names it and what is wrong, and the store starts empty.
    explicit KeyValueStore(const std::string& directory);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    // Not-a-number and infinities have no JSON form: refused with an error line.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);

    // Hands the whole store to the writer, which replaces the file atomically. False (logged
    // once) when this run must not save at all; a failed write is logged by the writer.
    bool Save();
    // Waits until the last save is on disk (or has failed). Quitting calls it.
    void Flush();

    const std::string& FilePath() const { return path; }

private:
    void Load();
    void ForgetKey(std::string_view key);

    std::string path;
    StoreValues values;
    // Set when an unreadable file could not be moved aside: saving would destroy it unread.
    bool blocked = false;
    bool blockedReported = false;
    BackgroundWriter writer;
};

}  // namespace eng
