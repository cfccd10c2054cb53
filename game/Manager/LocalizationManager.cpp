/*
 * Loads five translation tables from XML and answers text lookups in the current language. Init
 * restores the saved language, then reads each file through ReadTable and ParseXmlToDict into a
 * map from key to texts by language name. All the getters end in Lookup, which falls back to the
 * key itself, so a missing file, row or language shows up as a raw key on screen instead of
 * stopping the game. The content validator runs the same parser over the table files.
 */
#include "game/Manager/LocalizationManager.h"

#include <algorithm>
#include <optional>
#include <pugixml.hpp>

#include "engine/content/Assets.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/Fields.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Manager/LoadingStep.h"

SWARM_COMPONENT(LocalizationManager);

namespace {

const char* const languageSaveKey = "language_save";

// The columns of a row, each with the language it fills.
struct Column {
    const char* element;
    Language language;
};
// The element name is only how the XML spells the column; the parsed table is indexed by
// LanguageName. A language without an entry here is never read from the files.
const Column columns[] = {{"en", Language::English}, {"ru-RU", Language::Russian}, {"tr-TR", Language::Turkey}};

// Every table document under content/localization reads as a table, named by its file.
[[maybe_unused]] const bool registered = eng::ContentValidator::Register("localization", [] {
    std::vector<std::string> problems;
    for (const std::string& rel : eng::ContentValidator::FilesUnder("localization", {".xml"})) {
        const std::optional<std::string> xml = eng::DataDir::ReadAll(eng::Content::FileOf(rel));
        if (!xml) {
            problems.push_back(rel + ": cannot be read");
            continue;
        }
        // The parsed table is thrown away; only the errors raised on the way count. The file path
        // is passed as the table name so that each line says which file it means.
        for (std::string& line : eng::ContentValidator::ErrorsOf([&] { LocalizationManager::ParseXmlToDict(*xml, rel); }))
            problems.push_back(std::move(line));
    }
    return problems;
});

// 1-based line of a byte offset into text, for error lines.
int LineAt(const std::string& text, std::ptrdiff_t offset) {
    // A negative offset means the position is not known, and 0 cannot be mistaken for a real line.
    if (offset < 0) return 0;
    auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

std::string Where(const std::string& tableKey) { return "Localization table \"" + tableKey + "\""; }

// The element's string value: the text of all its descendants joined (CDATA included).
std::string WholeText(pugi::xml_node element) {
    // Static, so the query is compiled once and not for every cell.
    static const pugi::xpath_query stringValue("string(.)");
    return stringValue.evaluate_string(element);
}

}  // namespace

void LocalizationManager::Visit(eng::Fields& f) {
    f.Field("abilityXml", abilityXml);
    f.Field("dialogueXml", dialogueXml);
    f.Field("interfaceXml", interfaceXml);
    f.Field("bestiaryXml", bestiaryXml);
    f.Field("loadingXml", loadingXml);
}

eng::Routine LocalizationManager::Init(ProgressCallback progress) {
    eng::KeyValueStore* store = eng::Locator<eng::KeyValueStore>::Get();
    std::string stored = store ? store->GetString(languageSaveKey, "English") : "English";
    // A stored name that is not recognised becomes Default, which SetLanguage resolves to English.
    // This call also writes the choice back to the store.
    SetLanguage(LanguageFromName(stored).value_or(Language::Default));

    abilityDict = ReadTable(abilityXml, "ability");
    dialogueDict = ReadTable(dialogueXml, "dialogue");
    interfaceDict = ReadTable(interfaceXml, "interface");
    bestiaryDict = ReadTable(bestiaryXml, "bestiary");
    loadingDict = ReadTable(loadingXml, "loading");

    // The false means that no closing report of 1 is sent for this step.
    co_await LoadingStepWait(progress, "localization", false);
}

// An unknown table name is treated like an unknown key: the key comes back.
std::string LocalizationManager::GetTranslation(const std::string& tableKey, const std::string& key,
                                                Language language) const {
    const LocalizationTable* table = TableOf(tableKey);
    return table ? Lookup(*table, key, language) : key;
}

std::string LocalizationManager::GetAbilityTranslation(const std::string& key, Language language) const {
    return Lookup(abilityDict, key, language);
}
std::string LocalizationManager::GetDialogueTranslation(const std::string& key, Language language) const {
    return Lookup(dialogueDict, key, language);
}
std::string LocalizationManager::GetInterfaceTranslation(const std::string& key, Language language) const {
    return Lookup(interfaceDict, key, language);
}
std::string LocalizationManager::GetBestiaryTranslation(const std::string& key, Language language) const {
    return Lookup(bestiaryDict, key, language);
}
std::string LocalizationManager::GetLoadingTranslation(const std::string& key, Language language) const {
    return Lookup(loadingDict, key, language);
}

// Default stands for the current language here, which is how the getters follow a language change
// without reloading any table.
std::string LocalizationManager::GetLanguage(Language language) const {
    return LanguageName(language == Language::Default ? lang : language);
}

// Resolves Default to English before keeping it, so lang never holds Default and GetLanguage can
// rely on it. Without a store the change still applies, but only for this run.
void LocalizationManager::SetLanguage(Language language) {
    lang = language == Language::Default ? Language::English : language;
    if (eng::KeyValueStore* store = eng::Locator<eng::KeyValueStore>::Get()) {
        store->SetString(languageSaveKey, LanguageName(language));
        store->Save();
    } else {
        eng::Log::Error("No key-value store: the language choice \"" + LanguageName(language) + "\" is not saved");
    }
    // Listeners receive the argument as passed, so Default reaches them unresolved; GetLanguage
    // gives the name actually in use.
    onChanged.Invoke(language);
}

// These names must match the ones callers pass to GetTranslation; anything else gives null.
const LocalizationTable* LocalizationManager::TableOf(const std::string& tableKey) const {
    if (tableKey == "ability") return &abilityDict;
    if (tableKey == "dialogue") return &dialogueDict;
    if (tableKey == "interface") return &interfaceDict;
    if (tableKey == "bestiary") return &bestiaryDict;
    if (tableKey == "loading") return &loadingDict;
    return nullptr;
}

// Falls back to the key in two cases: no such row, or a row without the wanted language. A text
// that is present but empty is returned as empty, not replaced by the key.
std::string LocalizationManager::Lookup(const LocalizationTable& table, const std::string& key,
                                        Language language) const {
    auto entry = table.find(key);
    if (entry == table.end()) return key;
    auto text = entry->second.find(GetLanguage(language));
    return text == entry->second.end() ? key : text->second;
}

// A file that cannot be read gives an empty table, so every lookup in it returns its key.
LocalizationTable LocalizationManager::ReadTable(const std::string& contentPath, const std::string& tableKey) {
    std::optional<std::string> xml = eng::DataDir::ReadAll(eng::Content::FileOf(contentPath));
    if (!xml) {
        eng::Log::Error(Where(tableKey) + ": cannot read \"" + contentPath + "\"; its texts show as their keys");
        return {};
    }
    return ParseXmlToDict(*xml, tableKey);
}

// Needs no LocalizationManager object, which lets the validator call it. A broken document or one
// without rows gives an empty table; a fault inside one row costs only that row or that language.
LocalizationTable LocalizationManager::ParseXmlToDict(const std::string& xml, const std::string& tableKey) {
    LocalizationTable table;
    pugi::xml_document doc;
    // Whitespace-only texts are texts too: nothing is trimmed.
    pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        eng::Log::Error(Where(tableKey) + " is not well-formed XML (" + parsed.description() + " at line " +
                        std::to_string(LineAt(xml, parsed.offset)) + "); its texts show as their keys");
        return table;
    }

    // Finds rows at any depth, so the name of the root element and any grouping do not matter.
    const pugi::xpath_node_set rows = doc.select_nodes("//row");
    if (rows.empty()) {
        eng::Log::Error(Where(tableKey) + " has no \"row\" element (root <" + std::string(doc.document_element().name()) +
                        ">); its texts show as their keys");
        return table;
    }
    int index = 0;
    for (const pugi::xpath_node& found : rows) {
        pugi::xml_node row = found.node();
        // Counts skipped rows too, so the number in a message matches the row's place in the file.
        ++index;
        std::string rowName = "row " + std::to_string(index) + " (line " +
                              std::to_string(LineAt(xml, row.offset_debug())) + ")";
        pugi::xml_node keyElement = row.child("Key");
        if (!keyElement) {
            eng::Log::Error(Where(tableKey) + ": " + rowName + " has no Key and is skipped");
            continue;
        }
        // Taken exactly as written: spaces around a key in the file become part of it, and a
        // lookup without them will miss.
        std::string key = WholeText(keyElement);
        std::map<std::string, std::string> texts;
        for (const Column& column : columns) {
            pugi::xml_node element = row.child(column.element);
            if (element) {
                // An element that exists but is empty is stored as an empty text and raises no
                // error.
                texts[LanguageName(column.language)] = WholeText(element);
            } else {
                eng::Log::Error(Where(tableKey) + ": " + rowName + " \"" + key + "\" has no " + column.element +
                                "; that language shows the key");
            }
        }
        // When a key repeats, the later row replaces the earlier one whole. If the first had
        // English and Russian and the second only English, the Russian text is gone.
        table[key] = std::move(texts);
    }
    return table;
}
