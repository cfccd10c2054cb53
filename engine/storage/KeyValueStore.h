// The key-value store: integers, floats and strings under string keys, kept in memory and
// written to store.json ({"ints":{},"floats":{},"strings":{}}) only when Save() is called.
// A key holds one value: setting it with one type removes it from the other two.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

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

    // Writes the whole store atomically; false (logged) when it could not.
    bool Save();

    const std::string& FilePath() const { return path; }

private:
    void Load();
    // Fills the maps from the file's text; what is wrong with it, or "" when it is sound.
    std::string ParseInto(std::string_view text);
    void ForgetKey(std::string_view key);

    std::string path;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> strings;
    // Set when an unreadable file could not be moved aside: saving would destroy it unread.
    bool blocked = false;
};

}  // namespace eng
