// Profile operations: each one's result, its onResourcesChanged events and whether it saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <climits>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"

namespace {

// StartRoutine is called on a component, while SaveManager and PlayerManager are plain members of
// the fixture. This empty component runs their Init routines.
struct Host : eng::Component {};

// Gives each test its own store directory, a registry with both managers in it, and a world to
// step. Nothing is loaded in SetUp, so a test can put a profile text into the store or add a
// listener before it calls StartUp.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run in parallel out of each other's
        // files.
        dir = std::filesystem::temp_directory_path() / ("swarm-profile-" + std::to_string(::getpid()) + "-" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left, which would otherwise
        // be loaded as an existing profile.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<eng::KeyValueStore>(dir.string());
        provide = std::make_unique<eng::ScopedProvide<eng::KeyValueStore>>(store.get());
        services.Init();
        services.Register<SaveManager>(&save);
        services.Register<PlayerManager>(&player);
    }
    // The order matters: the provider holds a pointer to the store and goes before it, and the
    // store goes before the directory that its file lies in.
    void TearDown() override {
        ServicesManager::Instance = nullptr;
        provide.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
    // Runs both Inits as start-up would.
    void StartUp() {
        // SaveManager goes first, because PlayerManager works on the profile that it loads.
        host.StartRoutine(save.Init([](float, const std::string&) {}));
        host.StartRoutine(player.Init([](float, const std::string&) {}));
        // Init may wait over several frames. The steps let both routines finish before a test
        // looks at the result.
        world.StepFrames(40);
    }
    // True once a profile text is in the store. Together with ForgetSave it tells whether an
    // operation saved: blank the entry, act, then look again.
    bool Saved() { return !store->GetString("player_data").empty(); }
    // Texts kept aside under "player_data.<why>.<ticks>", by <why>, as the file on disk holds them.
    std::map<std::string, std::string> KeptAside() {
        store->Flush();  // the writer may not have reached the disk yet
        std::ifstream in(store->FilePath());
        const nlohmann::json file = nlohmann::json::parse(in);
        // Keyed by the reason alone, without the ticks, so two texts kept for the same reason
        // appear as one entry.
        std::map<std::string, std::string> kept;
        for (auto& [key, value] : file["strings"].items()) {
            // A test for the prefix. Its final dot leaves out the live "player_data" entry.
            if (key.rfind("player_data.", 0) != 0) continue;
            // The prefix is 12 characters long. In "player_data.original.77" the next dot is at
            // 20, so 8 characters are taken, which gives "original".
            const std::string why = key.substr(12, key.find('.', 12) - 12);
            kept[why] = value.get<std::string>();
        }
        return kept;
    }
    // Blanks only the stored text. The profile in memory is untouched, so the next save writes it
    // out in full.
    void ForgetSave() { store->SetString("player_data", ""); }

    std::filesystem::path dir;
    std::unique_ptr<eng::KeyValueStore> store;
    std::unique_ptr<eng::ScopedProvide<eng::KeyValueStore>> provide;
    ServicesManager services;
    SaveManager save;
    PlayerManager player;
    eng::World world;
    // Must stay declared after world, since members are initialised in the order of declaration.
    // The world owns the component.
    Host& host = world.CreateObject("host").AddComponent<Host>();
};

TEST_F(ProfileFixture, FirstStartWritesNewProfileAndAnnouncesGoldTwice) {
    std::vector<std::pair<std::string, int>> events;
    // Added before StartUp, because the gold is announced while the managers start.
    player.onResourcesChanged.AddListener([&](std::string k, int v) { events.emplace_back(k, v); });
    StartUp();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(player.GetResourceCount("gold"), 250);
    EXPECT_EQ(player.GetCurrentLevel(), 0);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"gold", 250}, {"gold", 250}}));
    EXPECT_FALSE(player.HasInBestiary());
    EXPECT_EQ(player.GetTimer("acceleration").Ticks(), 0);
}

TEST_F(ProfileFixture, OperationsEventsAndSaves) {
    StartUp();
    // One object shared by the tower cases below, which capture the pointer by value. Towers are
    // told apart by identity: removing another TowerData with the same id and place changes
    // nothing and does not save.
    auto tower = std::make_shared<TowerData>("tower_0", 0, nullptr);
    // act may hold its own EXPECT on the returned value. events must match in full and in order,
    // and saves tells whether the stored text was written again. check is null where only the
    // events and the save are looked at.
    struct Case {
        const char* name;
        std::function<void(PlayerManager&)> act;
        std::vector<std::pair<std::string, int>> events;
        bool saves;
        std::function<bool(PlayerManager&)> check;
    };
    // The cases share one profile and run in order, so each starts from what the last one left.
    // Gold is 250 from the start, survives the refused removal of 251, and drops to 0 with the
    // exact one. Later it stands at INT_MAX, where removing INT_MIN would give 4294967295 and is
    // held at INT_MAX. A clamped change still raises its event and saves. Removing 0 of an absent
    // resource is refused, because the key has to exist. Moving or adding a case shifts the
    // numbers after it.
    const std::vector<Case> cases = {
        {"add new key", [](PlayerManager& p) { p.AddResources("gems", 5); }, {{"gems", 5}}, true,
         [](PlayerManager& p) { return p.GetResourceCount("gems") == 5; }},
        {"remove too much", [](PlayerManager& p) { EXPECT_FALSE(p.RemoveResources("gold", 251)); }, {}, false,
         [](PlayerManager& p) { return p.GetResourceCount("gold") == 250; }},
        {"remove absent", [](PlayerManager& p) { EXPECT_FALSE(p.RemoveResources("wood", 0)); }, {}, false,
         [](PlayerManager& p) { return p.GetResourceCount("wood") == 0; }},
        {"remove exactly", [](PlayerManager& p) { EXPECT_TRUE(p.RemoveResources("gold", 250)); }, {{"gold", 0}}, true,
         [](PlayerManager& p) { return p.GetResourceCount("gold") == 0; }},
        {"clear absent", [](PlayerManager& p) { p.ClearResources("wood"); }, {}, false,
         [](PlayerManager& p) { return p.GetResourceCount("wood") == 0; }},
        {"clear present", [](PlayerManager& p) { p.AddResources("gold", 7), p.ClearResources("gold"); },
         {{"gold", 7}, {"gold", 0}}, true, [](PlayerManager& p) { return p.GetResourceCount("gold") == 0; }},
        {"add saturates at the top", [](PlayerManager& p) { p.AddResources("gold", INT_MAX), p.AddResources("gold", 5); },
         {{"gold", INT_MAX}, {"gold", INT_MAX}}, true, [](PlayerManager& p) { return p.GetResourceCount("gold") == INT_MAX; }},
        {"remove of a negative amount saturates", [](PlayerManager& p) { EXPECT_TRUE(p.RemoveResources("gold", INT_MIN)); },
         {{"gold", INT_MAX}}, true, [](PlayerManager& p) { return p.GetResourceCount("gold") == INT_MAX; }},
        {"add saturates at the bottom", [](PlayerManager& p) { p.AddResources("debt", INT_MIN), p.AddResources("debt", -1); },
         {{"debt", INT_MIN}, {"debt", INT_MIN}}, true, [](PlayerManager& p) { return p.GetResourceCount("debt") == INT_MIN; }},
        {"add tower", [tower](PlayerManager& p) { p.AddTower(tower); }, {}, true, nullptr},
        {"add same tower again", [tower](PlayerManager& p) { p.AddTower(tower); }, {}, false, nullptr},
        {"remove other tower",
         [](PlayerManager& p) { p.RemoveTower(std::make_shared<TowerData>("tower_0", 0, nullptr)); }, {}, false,
         nullptr},
        {"remove tower", [tower](PlayerManager& p) { p.RemoveTower(tower); }, {}, true, nullptr},
        {"level up", [](PlayerManager& p) { p.LevelUp(); }, {}, true,
         [](PlayerManager& p) { return p.GetCurrentLevel() == 1; }},
        {"set timer", [](PlayerManager& p) { p.SetTimer("acceleration", eng::TimeSpan::FromMinutes(5)); }, {}, false,
         [](PlayerManager& p) { return p.GetTimer("acceleration").TotalSeconds() == 300; }},
        {"bestiary", [](PlayerManager& p) { p.TryAddToBestiary("Larva"); }, {}, false,
         [](PlayerManager& p) { return p.HasInBestiary() && p.HasInBestiary("Larva") && !p.HasInBestiary("Bat"); }},
        {"tutorial", [](PlayerManager& p) { p.SetTutorial("play", true); }, {}, true,
         [](PlayerManager& p) { return p.IsTutorialFinished("play") && !p.IsTutorialFinished("useAbility"); }},
        {"clear towers", [](PlayerManager& p) { p.ClearAllTowers(); }, {}, true, nullptr},
        {"clear manna level", [](PlayerManager& p) { p.ClearMannaLevel(); }, {}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, int>> events;
        // The listener refers to a vector local to this pass of the loop, so it is removed at the
        // end of the pass. Left in place, it would write to a dead object in the next case.
        auto id = player.onResourcesChanged.AddListener([&](std::string k, int v) { events.emplace_back(k, v); });
        // Done right before act, so that Saved() answers for this case alone.
        ForgetSave();
        c.act(player);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Saved(), c.saves);
        if (c.check) {
            EXPECT_TRUE(c.check(player));
        }
        player.onResourcesChanged.RemoveListener(id);
    }
}

TEST_F(ProfileFixture, SecondStartLoadsTheSameProfile) {
    StartUp();
    player.AddResources("gold", 50);
    std::string first = store->GetString("player_data");
    // A second manager with nothing in memory, so whatever it holds was read from the store. It
    // can find the added gold only because AddResources saves by itself: 250 + 50 = 300.
    SaveManager again;
    again.LoadPlayer();
    EXPECT_EQ(again.Player()->Resources.at("gold"), 300);
    // The registration time shows that the record was read back and not started anew.
    EXPECT_EQ(again.Player()->RegistredTime, save.Player()->RegistredTime);
    EXPECT_FALSE(first.empty());
}

TEST_F(ProfileFixture, UnreadableProfileIsKeptAsideAndANewOneStarts) {
    // Stored before StartUp, so that start-up finds it as the existing profile. The text breaks
    // off inside an array and is not valid JSON.
    store->SetString("player_data", "{\"Level\": [garbled");
    eng::LogCapture capture;
    StartUp();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("player_data"), std::string::npos);
    EXPECT_EQ(player.GetResourceCount("gold"), 250);
    // The garbled text survives under its own key, saved to disk.
    store->Flush();
    eng::KeyValueStore reopened(dir.string());
    bool kept = false;
    std::ifstream in(reopened.FilePath());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The file holds the text as a JSON string, where its quotes are escaped. The fragment
    // searched for has no quotes, so it appears unchanged.
    kept = text.find("[garbled") != std::string::npos;
    EXPECT_TRUE(kept);
}

TEST_F(ProfileFixture, ProfileWithANumberBeyondADoubleIsKeptAside) {
    // Valid by the JSON grammar, but 1e999 is far above the largest double, about 1.8e308. The
    // whole profile is refused: gold is 250 as in a new one, and the full text is kept as
    // "unreadable".
    const std::string text = R"({"Level":4,"Resources":{"gold":1e999}})";
    store->SetString("player_data", text);
    eng::LogCapture capture;
    StartUp();
    EXPECT_TRUE(capture.Contains("cannot be read"));
    EXPECT_EQ(player.GetResourceCount("gold"), 250);
    EXPECT_EQ(KeptAside(), (std::map<std::string, std::string>{{"unreadable", text}}));
}

// The text as stored is kept before the first save writes the repaired record over it.
TEST_F(ProfileFixture, RepairedProfileKeepsTheStoredTextAside) {
    // This one parses, but it holds a negative level, a resource that is not a number, a tower on
    // place 9 and a tower without a place. Such a profile is mended and its good values stay, so
    // gold is 40 and not the 250 of a new profile.
    const std::string text =
        R"({"Level":-1,"Resources":{"gold":40,"gem":"x"},"Towers":[{"id":"tower_0","positionId":9},{"id":"tower_1"}]})";
    store->SetString("player_data", text);
    eng::Log::SetEcho(false);
    eng::LogCapture capture;
    StartUp();
    eng::Log::SetEcho(true);
    EXPECT_TRUE(capture.Contains("was repaired"));
    EXPECT_EQ(player.GetResourceCount("gold"), 40);
    // Both towers survive the repair. The check is fatal because the next line indexes the list.
    ASSERT_EQ(save.Player()->Towers.size(), 2u);
    EXPECT_EQ(save.Player()->Towers[0]->positionId, 1);  // moved off 9 to the first free place
    EXPECT_EQ(KeptAside(), (std::map<std::string, std::string>{{"original", text}}));
    // The repaired record has already replaced the stored text by now, so the copy kept aside is
    // the only one left of the original.
    EXPECT_NE(store->GetString("player_data"), text);

    // A profile that reads as it stands keeps nothing aside.
    SaveManager again;
    eng::LogCapture quiet;
    // Loads the record that start-up saved after the repair. A repair must leave a profile that
    // needs no second one, or every start would log errors again.
    again.LoadPlayer();
    EXPECT_TRUE(quiet.Errors().empty());
    EXPECT_EQ(KeptAside().size(), 1u);
}

}  // namespace
