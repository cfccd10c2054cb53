// Shared set-up of the localization tests: a private content root holding the five table
// documents, a key-value store in a private data directory, and a world with the service.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Manager/LocalizationManager.h"

// A small document in the authored layout, one <row> per {key, en, ru, tr}.
inline std::string TableXml(const std::vector<std::vector<std::string>>& rows) {
    std::string xml = "<table>";
    for (const auto& r : rows)
        xml += "<row><Key>" + r[0] + "</Key><en>" + r[1] + "</en><ru-RU>" + r[2] + "</ru-RU><tr-TR>" + r[3] +
               "</tr-TR></row>";
    return xml + "</table>";
}

class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "content" / "localization");
        std::filesystem::create_directories(dir / "data");
        previousRoot = eng::Content::Root();
        eng::Content::SetRoot((dir / "content").string());
        OpenStore();
        // Every table starts with one entry of its own so that each lookup shows its table.
        for (const auto& [table, file] : files) WriteTable(table, TableXml({{table + "_only", table, table, table}}));
    }
    void TearDown() override {
        provide.reset();
        store.reset();
        eng::Content::SetRoot(previousRoot);
        std::filesystem::remove_all(dir);
        eng::Log::SetEcho(true);
    }

    // Reopens the store from its file, as a new run would.
    void OpenStore() {
        provide.reset();
        store.reset();  // its last save is on disk before the new run reads
        store = std::make_unique<eng::KeyValueStore>((dir / "data").string());
        provide = std::make_unique<eng::ScopedProvide<eng::KeyValueStore>>(store.get());
    }

    void WriteTable(const std::string& table, const std::string& xml) {
        std::ofstream(dir / "content" / files.at(table), std::ios::binary) << xml;
    }

    // A service object made in code with its default document paths; Init run to its end.
    LocalizationManager& StartService(eng::World& world, ProgressCallback progress = nullptr) {
        LocalizationManager& loc = world.CreateObject("Localization").AddComponent<LocalizationManager>();
        loc.StartRoutine(loc.Init(std::move(progress)));
        world.StepGameSeconds(0.5);
        return loc;
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("swarm-localization-" + std::to_string(getpid()));
    const std::map<std::string, std::string> files = {{"ability", "localization/abilities.xml"},
                                                      {"dialogue", "localization/dialogue.xml"},
                                                      {"interface", "localization/interface.xml"},
                                                      {"bestiary", "localization/bestiary.xml"},
                                                      {"loading", "localization/loading.xml"}};
    std::string previousRoot;
    std::unique_ptr<eng::KeyValueStore> store;
    std::unique_ptr<eng::ScopedProvide<eng::KeyValueStore>> provide;
};
