/*
 * Translates languages to names and back through the one EnumNames table, so both directions agree
 * for each listed value.
 */
#include "game/UI/Language.h"

std::string LanguageName(Language language) {
    for (const auto& [value, name] : eng::EnumNames<Language>::names)
        if (value == language) return name;
    // A value outside the table comes back as its digits, 7 as "7", which LanguageFromName does
    // not accept.
    return std::to_string(static_cast<int>(language));
}

std::optional<Language> LanguageFromName(const std::string& name) {
    for (const auto& [value, text] : eng::EnumNames<Language>::names)
        if (name == text) return value;
    return std::nullopt;
}
