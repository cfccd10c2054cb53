// The string tables of the interface in three languages and the chosen language. Five XML tables
// are read at start-up; a lookup that finds nothing answers with the key itself. The language is
// kept in the key-value store under "language_save"; onChanged is raised on every SetLanguage.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Manager/IService.h"
#include "game/UI/Language.h"

// Entry key -> language name ("English", "Russian", "Turkey") -> text.
using LocalizationTable = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

class LocalizationManager : public eng::Component, public IService {
public:
    // Carries the argument given to SetLanguage, which may be Default.
    eng::Event<Language> onChanged;

    // Default until Init has run, never Default afterwards.
    Language Lang() const { return lang; }

    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;

    // tableKey is one of "ability", "dialogue", "interface", "bestiary", "loading" (exact case);
    // any other answers with key.
    std::string GetTranslation(const std::string& tableKey, const std::string& key,
                               Language language = Language::Default) const;
    std::string GetAbilityTranslation(const std::string& key, Language language = Language::Default) const;
    std::string GetDialogueTranslation(const std::string& key, Language language = Language::Default) const;
    std::string GetInterfaceTranslation(const std::string& key, Language language = Language::Default) const;
    std::string GetBestiaryTranslation(const std::string& key, Language language = Language::Default) const;
    std::string GetLoadingTranslation(const std::string& key, Language language = Language::Default) const;

    // The value name of language, Default replaced by Lang first.
    std::string GetLanguage(Language language) const;
    // Lang becomes language (English for Default); the argument's own name is stored and saved.
    void SetLanguage(Language language);

    // Every "row" element at any depth, in document order, is one entry. tableKey only names the
    // table in error lines: a document that is not well-formed or has no row gives an empty table,
    // a row without a Key is skipped, a row without a language keeps the languages it has; each
    // with an error line.
    static LocalizationTable ParseXmlToDict(const std::string& xml, const std::string& tableKey);

private:
    const LocalizationTable* TableOf(const std::string& tableKey) const;
    std::string Lookup(const LocalizationTable& table, const std::string& key, Language language) const;
    static LocalizationTable ReadTable(const std::string& contentPath, const std::string& tableKey);

    // Content paths of the five table documents.
    std::string abilityXml = "localization/abilities.xml";
    std::string dialogueXml = "localization/dialogue.xml";
    std::string interfaceXml = "localization/interface.xml";
    std::string bestiaryXml = "localization/bestiary.xml";
    std::string loadingXml = "localization/loading.xml";

    LocalizationTable abilityDict;
    LocalizationTable dialogueDict;
    LocalizationTable interfaceDict;
    LocalizationTable bestiaryDict;
    LocalizationTable loadingDict;

    Language lang = Language::Default;
};
