// The localization service: how a table document is read, lookups and their fallbacks, the
// stored language across runs, the change event, and broken tables that must not stop start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Manager/LocalizationManager.h"
#include "tests/game/Manager/LocalizationFixture.h"

namespace {

using eng::LogCapture;
using eng::World;

// ---- Reading one document ----

class LocalizationParseTest : public ::testing::Test {
protected:
    // The echo switch is static on eng::Log and outlives the fixture, so TearDown has to turn it
    // back on or later tests in the same process would run without it.
    void SetUp() override { eng::Log::SetEcho(false); }
    void TearDown() override { eng::Log::SetEcho(true); }
};

// Each case checks one cell of the parsed table, picked by key and language. The language is the
// column name used in the table, such as "Russian", and not the XML element name, "ru-RU".
struct ParseCase {
    const char* name;
    const char* xml;
    const char* key;
    const char* language;  // column of the parsed entry
    const char* expected;
};

// Each row here carries all three language elements, even where the text does not matter, because
// a row that lacks one logs an error and the test expects none.
const ParseCase parseCases[] = {
    {"rows at any depth", "<a><b><c><row><Key>deep</Key><en>Deep</en><ru-RU>Глубоко</ru-RU><tr-TR>Derin</tr-TR></row></c></b></a>",
     "deep", "Russian", "Глубоко"},
    {"children in any order, others ignored",
     "<t><row><tr-TR>T</tr-TR><note>x</note><en>E</en><Key>k</Key><ru-RU>R</ru-RU></row></t>", "k", "Turkey", "T"},
    {"first child of a name wins", "<t><row><Key>k</Key><Key>other</Key><en>first</en><en>second</en><ru-RU/><tr-TR/></row></t>",
     "k", "English", "first"},
    {"whole descendant text with CDATA",
     "<t><row><Key>k</Key><en>Hit <b>hard</b>, <i>then <u>run</u></i><![CDATA[ <fast>]]></en><ru-RU/><tr-TR/></row></t>", "k",
     "English", "Hit hard, then run <fast>"},
    {"entities decoded", "<t><row><Key>a&amp;b</Key><en>&lt;{0}&gt; &#1055;&quot;</en><ru-RU/><tr-TR/></row></t>", "a&b",
     "English", "<{0}> П\""},
    {"nothing trimmed", "<t><row><Key>k</Key><en>  padded \n</en><ru-RU> </ru-RU><tr-TR/></row></t>", "k", "English",
     "  padded \n"},
    {"whitespace-only text kept", "<t><row><Key>k</Key><en/><ru-RU> </ru-RU><tr-TR/></row></t>", "k", "Russian", " "},
    {"empty element is an empty text", "<t><row><Key>k</Key><en>E</en><ru-RU>R</ru-RU><tr-TR></tr-TR></row></t>", "k",
     "Turkey", ""},
    {"later row replaces the earlier whole",
     "<t><row><Key>health</Key><en>Old</en><ru-RU>Старое</ru-RU><tr-TR>Eski</tr-TR></row>"
     "<row><Key>health</Key><en>New</en><ru-RU>Новое</ru-RU><tr-TR>Yeni</tr-TR></row></t>",
     "health", "Turkey", "Yeni"},
};

// The second argument of ParseXmlToDict is the name that error lines give the table. The two
// ASSERTs come before at(), which would otherwise throw on a missing key or column and end the
// whole loop.
TEST_F(LocalizationParseTest, ReadsRowsAsTheTablesAreAuthored) {
    for (const ParseCase& c : parseCases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        LocalizationTable table = LocalizationManager::ParseXmlToDict(c.xml, "interface");
        ASSERT_EQ(table.count(c.key), 1u);
        ASSERT_EQ(table.at(c.key).count(c.language), 1u);
        EXPECT_EQ(table.at(c.key).at(c.language), c.expected);
        EXPECT_TRUE(capture.Errors().empty());
    }
}

// Rows with the same key are not merged. If the old Russian text stayed beside the new English
// one, players would see a translation of a sentence that no longer exists.
TEST_F(LocalizationParseTest, ReplacedEntryKeepsNothingOfTheOldRow) {
    LogCapture capture;
    LocalizationTable table = LocalizationManager::ParseXmlToDict(
        "<t><row><Key>k</Key><en>Old</en><ru-RU>Старое</ru-RU><tr-TR>Eski</tr-TR></row>"
        "<row><Key>k</Key><en>New</en></row></t>",
        "ability");
    // The whole map is compared, so a language the row lacks must be absent from the entry and not
    // present with an empty text. Lookups depend on that difference to fall back to the key.
    EXPECT_EQ(table.at("k"), (std::map<std::string, std::string>{{"English", "New"}}));
    EXPECT_EQ(capture.Errors().size(), 2u);  // the second row lacks two languages
}

// Each case must log exactly one error line, and that line must contain all the fragments in
// expectedErrors.
struct BrokenCase {
    const char* name;
    const char* xml;
    std::vector<std::string> expectedErrors;  // each a fragment of one error line, in order
    // Compared as a list, so the order in which the table iterates its keys counts too.
    std::vector<std::string> keysRead;
};

const BrokenCase brokenCases[] = {
    {"not well-formed", "<t>\n<row><Key>a</Key><en>A</en><ru-RU>A</ru-RU><tr-TR>A</tr-TR></row>\n<row><Key>b</Key></t>",
     {"Localization table \"dialogue\" is not well-formed XML", "at line 3"}, {}},
    {"empty document", "", {"Localization table \"dialogue\" is not well-formed XML"}, {}},
    {"row without a Key",
     "<t><row><en>lost</en><ru-RU/><tr-TR/></row>\n<row><Key>b</Key><en>B</en><ru-RU>B</ru-RU><tr-TR>B</tr-TR></row></t>",
     {"Localization table \"dialogue\": row 1 (line 1) has no Key"}, {"b"}},
    {"row without a language",
     "<t><row><Key>a</Key><en>A</en><tr-TR>A</tr-TR></row>\n<row><Key>b</Key><en>B</en><ru-RU>B</ru-RU><tr-TR>B</tr-TR></row></t>",
     {"Localization table \"dialogue\": row 1 (line 1) \"a\" has no ru-RU"}, {"a", "b"}},
};

TEST_F(LocalizationParseTest, BrokenInputIsNamedAndTheRestIsRead) {
    for (const BrokenCase& c : brokenCases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        LocalizationTable table = LocalizationManager::ParseXmlToDict(c.xml, "dialogue");
        std::vector<std::string> keys;
        for (const auto& [key, texts] : table) keys.push_back(key);
        EXPECT_EQ(keys, c.keysRead);
        std::vector<std::string> errors = capture.Errors();
        // Fatal on a mismatch, because the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u);
        for (const std::string& fragment : c.expectedErrors) EXPECT_NE(errors[0].find(fragment), std::string::npos) << errors[0];
    }
}

// ---- The service ----

class LocalizationManagerTest : public LocalizationFixture {};

// One lookup by table, key and language. Language::Default asks for the current language, so the
// result of such a row depends on the state of the service.
struct LookupCase {
    const char* table;
    const char* key;
    Language language;
    const char* expected;
};

TEST_F(LocalizationManagerTest, LookupsAndTheirFallbacks) {
    // "health" is written twice, so the lookups below also show through the service that the later
    // row wins: "Health", never "Old".
    WriteTable("interface", TableXml({{"health", "Old", "Старое", "Eski"}, {"health", "Health", "Здоровье", "Can"},
                                      {"empty_tr", "Empty", "Пусто", ""}}));
    // Written by hand because this row must leave out ru-RU altogether.
    WriteTable("ability", "<t><row><Key>no_ru</Key><en>Only English</en><tr-TR>T</tr-TR></row></t>");
    World world;
    LocalizationManager& loc = StartService(world);
    // A precondition for the table below: its Language::Default rows expect English texts.
    ASSERT_EQ(loc.Lang(), Language::English);

    // The fallback is always the key itself. An unknown key, a table name in the wrong case and a
    // missing language all return it. There is no detour through another language: "no_ru" in
    // Russian gives "no_ru" although the English text exists. Nor are other tables searched, so
    // "interface_only" asked of "loading" comes back unchanged.
    const LookupCase cases[] = {
        {"interface", "health", Language::Default, "Health"},
        {"interface", "health", Language::Russian, "Здоровье"},
        {"interface", "health", Language::Turkey, "Can"},
        {"interface", "empty_tr", Language::Turkey, ""},
        {"interface", "missing", Language::English, "missing"},
        {"Interface", "health", Language::English, "health"},
        {"", "health", Language::English, "health"},
        {"ability", "no_ru", Language::Russian, "no_ru"},
        {"ability", "no_ru", Language::English, "Only English"},
        {"dialogue", "dialogue_only", Language::Default, "dialogue"},
        {"bestiary", "bestiary_only", Language::Default, "bestiary"},
        {"loading", "loading_only", Language::Default, "loading"},
        {"loading", "interface_only", Language::Default, "interface_only"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "/" + c.key + "/" + LanguageName(c.language));
        EXPECT_EQ(loc.GetTranslation(c.table, c.key, c.language), c.expected);
    }
    // The getters named after a table must agree with GetTranslation on that table. Without a
    // language argument they use the current one.
    EXPECT_EQ(loc.GetAbilityTranslation("no_ru", Language::Turkey), "T");
    EXPECT_EQ(loc.GetDialogueTranslation("dialogue_only"), "dialogue");
    EXPECT_EQ(loc.GetInterfaceTranslation("health", Language::Russian), "Здоровье");
    EXPECT_EQ(loc.GetBestiaryTranslation("bestiary_only"), "bestiary");
    EXPECT_EQ(loc.GetLoadingTranslation("loading_only"), "loading");
    // "health" exists only in the interface table here, so the loading getter falls back to the
    // key.
    EXPECT_EQ(loc.GetLoadingTranslation("health"), "health");
}

// lang is what Lang() reports after Init, and payload is what onChanged passes on. They differ
// when the choice is Default: the service then works in English but raises and stores Default.
struct StoredCase {
    const char* stored;  // nullptr: nothing stored yet
    Language lang;
    const char* storedAfter;
    Language payload;
};

TEST_F(LocalizationManagerTest, StoredLanguageIsReadAndStoredAgain) {
    // Names are matched exactly: "russian" in lower case is not Russian, counts as Default, and is
    // overwritten with "Default" in the store. With nothing stored, the result is an explicit
    // English, which is stored and raised as such.
    const StoredCase cases[] = {
        {nullptr, Language::English, "English", Language::English},
        {"English", Language::English, "English", Language::English},
        {"Russian", Language::Russian, "Russian", Language::Russian},
        {"Turkey", Language::Turkey, "Turkey", Language::Turkey},
        {"Default", Language::English, "Default", Language::Default},
        {"russian", Language::English, "Default", Language::Default},
        {"", Language::English, "Default", Language::Default},
    };
    WriteTable("interface", TableXml({{"play", "Play", "Играть", "Oyna"}}));
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(nothing stored)");
        // The store lasts through the whole loop, so the value left by the previous case has to go
        // first. Otherwise the "nothing stored" case would depend on its place in the list.
        store->Delete("language_save");
        if (c.stored) store->SetString("language_save", c.stored);
        store->Save();
        // Reopened so that Init reads what was saved, as a new run would.
        OpenStore();

        World world;
        LocalizationManager& loc = world.CreateObject("Localization").AddComponent<LocalizationManager>();
        std::vector<Language> raised;
        // Added before Init, since Init itself raises the event and a later listener would miss
        // it.
        loc.onChanged.AddListener([&raised](Language l) { raised.push_back(l); });
        EXPECT_EQ(loc.Lang(), Language::Default);
        // No frames are stepped before the checks, so the tables, the language and the event must
        // all be in place when StartRoutine returns.
        loc.StartRoutine(loc.Init(nullptr));

        EXPECT_EQ(loc.Lang(), c.lang);
        // Exactly one event per start, even when the language is the one already stored.
        EXPECT_EQ(raised, std::vector<Language>{c.payload});
        EXPECT_EQ(loc.GetTranslation("interface", "play", Language::Default),
                  c.lang == Language::Russian ? "Играть" : c.lang == Language::Turkey ? "Oyna" : "Play");
        OpenStore();  // what the next run reads: it was saved, not only set
        EXPECT_EQ(store->GetString("language_save"), c.storedAfter);
    }
}

TEST_F(LocalizationManagerTest, SetLanguageStoresSavesAndRaises) {
    World world;
    LocalizationManager& loc = StartService(world);
    std::vector<Language> raised;
    // Added after the service has started, so the event from Init is not in the list and only the
    // two SetLanguage calls count.
    loc.onChanged.AddListener([&raised](Language l) { raised.push_back(l); });

    loc.SetLanguage(Language::Russian);
    EXPECT_EQ(loc.Lang(), Language::Russian);
    // GetLanguage turns Default into the name of the current language and gives any other argument
    // its own name, whatever language is current.
    EXPECT_EQ(loc.GetLanguage(Language::Default), "Russian");
    EXPECT_EQ(loc.GetLanguage(Language::Turkey), "Turkey");
    OpenStore();
    EXPECT_EQ(store->GetString("language_save"), "Russian");

    // Choosing Default switches to English at once, but the store and the event keep the choice
    // itself, so "Default" is what the next run reads.
    loc.SetLanguage(Language::Default);
    EXPECT_EQ(loc.Lang(), Language::English);
    OpenStore();
    EXPECT_EQ(store->GetString("language_save"), "Default");
    EXPECT_EQ(raised, (std::vector<Language>{Language::Russian, Language::Default}));
}

// Two sound tables stand among three damaged ones: dialogue is cut short, interface has one bad
// row, and the bestiary file is gone. Reading must carry on past each of them.
TEST_F(LocalizationManagerTest, BrokenTablesAreNamedAndStartUpGoesOn) {
    WriteTable("ability", TableXml({{"active", "Active", "Активная", "Aktif"}}));
    WriteTable("dialogue", "<t><row><Key>a</Key><en>A</en>");  // cut short
    WriteTable("interface",
               "<t><row><en>no key</en><ru-RU/><tr-TR/></row>"
               "<row><Key>play</Key><en>Play</en><ru-RU>Играть</ru-RU><tr-TR>Oyna</tr-TR></row></t>");
    std::filesystem::remove(dir / "content" / files.at("bestiary"));
    WriteTable("loading", TableXml({{"loading", "Loading…", "Загрузка…", "Yükleniyor…"}}));

    // Must exist before StartService, because the errors are logged while the tables load.
    LogCapture capture;
    World world;
    std::vector<std::string> keys;
    LocalizationManager& loc = StartService(world, [&keys](float, const std::string& key) { keys.push_back(key); });

    std::vector<std::string> errors = capture.Errors();
    // One line for each damaged table, in the order dialogue, interface, bestiary. The checks
    // below index into this order.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"dialogue\" is not well-formed XML"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"interface\": row 1"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("\"bestiary\": cannot read \"localization/bestiary.xml\""), std::string::npos) << errors[2];

    EXPECT_EQ(loc.GetAbilityTranslation("active"), "Active");
    // The row for "a" was cut off with its document, so nothing of the table is kept and the
    // lookup returns the key.
    EXPECT_EQ(loc.GetDialogueTranslation("a"), "a");
    EXPECT_EQ(loc.GetInterfaceTranslation("play", Language::Turkey), "Oyna");
    EXPECT_EQ(loc.GetLoadingTranslation("loading", Language::Russian), "Загрузка…");
    // The loading-step wait ran to its end under its own key.
    ASSERT_FALSE(keys.empty());
    // Compares with a list of the same length filled with "localization", so every progress report
    // must carry that key. Two empty lists would also be equal, hence the ASSERT before it.
    EXPECT_EQ(std::vector<std::string>(keys.size(), "localization"), keys);
}

// ---- The authored tables ----

TEST(LocalizationContentTest, LoadingCaptionsCoverEveryStartUpStep) {
    // A new start-up step needs its key here and a caption in all three languages. Otherwise the
    // loading screen would show the bare key.
    const char* const stepKeys[] = {"loading", "localization", "warmup", "playerdata", "analytics", "monetization",
                                    "tutorial", "pool_bullets", "pool_enemies", "pool_abilitiesProjectile",
                                    "pool_items", "pool_effects", "pool_traps", "heroes", "inventory", "time",
                                    "tower", "enemies", "manna", "ability", "sound", "music", "interface", "level",
                                    "bestiary"};
    eng::Log::SetEcho(false);
    LogCapture capture;
    // A null store keeps any saved language out of this test. The service reports the lack of a
    // store, and that is the one error the last loop lets through.
    eng::KeyValueStore* noStore = nullptr;
    eng::ScopedProvide<eng::KeyValueStore> provide(noStore);
    World world;
    LocalizationManager& loc = world.CreateObject("Localization").AddComponent<LocalizationManager>();
    loc.StartRoutine(loc.Init(nullptr));
    for (const char* key : stepKeys)
        for (Language language : {Language::English, Language::Russian, Language::Turkey}) {
            std::string caption = loc.GetLoadingTranslation(key, language);
            // A missing caption comes back as its key, so equality means that the text is absent.
            // The comparison is exact: "Time" for "time" passes, while a caption spelled just like
            // its key fails.
            EXPECT_FALSE(caption.empty() || caption == key) << key << " in " << LanguageName(language);
        }
    // Every authored table reads without a single error line (the missing store is expected).
    for (const std::string& e : capture.Errors()) EXPECT_NE(e.find("No key-value store"), std::string::npos) << e;
    eng::Log::SetEcho(true);
}

}  // namespace
