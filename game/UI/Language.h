// The interface languages. Default stands for "the current language" in every lookup. The value
// names double as the language columns of the parsed tables and as the stored "language_save".
#pragma once
#include <optional>
#include <string>

#include "engine/content/Fields.h"

enum class Language : int {
    Default = 0,
    Russian = 1,
    English = 2,
    Turkey = 3,
};

template <>
inline const eng::EnumNames<Language>::List eng::EnumNames<Language>::names = {
    {Language::Default, "Default"},
    {Language::Russian, "Russian"},
    {Language::English, "English"},
    {Language::Turkey, "Turkey"},
};

// The value name ("Default", "Russian", "English", "Turkey").
std::string LanguageName(Language language);
// The value of an exact, case-sensitive name; nothing for any other text.
std::optional<Language> LanguageFromName(const std::string& name);
