// Settings that are secrets or identifiers (analytics key, ad-unit ids): the authored file
// (a flat JSON object of strings) overlaid key by key by settings.json in the data directory.
// Values are never logged; errors name only the file and the key.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Settings {
public:
    Settings(const std::string& contentFile, const std::string& dataDirectory);

    std::string Get(std::string_view key, std::string_view defaultValue = "") const;

private:
    // Adds the file's string members; a missing file is an error only when required.
    void Overlay(const std::string& file, bool required);

    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace eng
