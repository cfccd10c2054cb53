// The start-up sequence and the restart on the headless loop with a fixed clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/WarmupManager.h"

namespace {

// A service whose start-up throws something that is not a std::exception.
struct ThrowingWarmup : WarmupManager {
    eng::Routine Init(ProgressCallback) override {
        throw 42;
        co_return;
    }
};
}  // namespace
SWARM_COMPONENT(ThrowingWarmup);

namespace {

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("swarm-startup-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<eng::KeyValueStore>(dir.string());
        provide = std::make_unique<eng::ScopedProvide<eng::KeyValueStore>>(store.get());
        eng::Random::Seed(11);
    }
    void TearDown() override {
        provide.reset();
        store.reset();  // its last save goes to disk before the directory does
        std::filesystem::remove_all(dir);
    }
    GameManager& Load() {
        EXPECT_TRUE(eng::SceneLoader::LoadScene(world, "scenes/game.json"));
        return *world.Find("GameManager")->GetComponent<GameManager>();
    }
    // Frames until IsInnited, at most `limit`.
    int RunToInit(GameManager& gm, int limit = 2000) {
        int frames = 0;
        while (!gm.IsInnited() && frames < limit) {
            world.Step(1.0f / 60.0f);
            ++frames;
        }
        return frames;
    }

    std::filesystem::path dir;
    std::unique_ptr<eng::KeyValueStore> store;
    std::unique_ptr<eng::ScopedProvide<eng::KeyValueStore>> provide;
    eng::World world;
};

TEST_F(StartUp, OnInitOnceWhileIsInnitedStillFalseAndLateListenersNeverCalled) {
    GameManager& gm = Load();
    int raised = 0;
    bool sawInnited = true;
    gm.onInit.AddListener([&] {
        ++raised;
        sawInnited = gm.IsInnited();
    });
    RunToInit(gm);
    ASSERT_TRUE(gm.IsInnited());
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(sawInnited);
    int late = 0;
    gm.onInit.AddListener([&] { ++late; });
    world.StepGameSeconds(5);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(StartUp, EveryServiceIsRegisteredAndTheProfileIsWritten) {
    GameManager& gm = Load();
    EXPECT_EQ(ServicesManager::Instance->Get<GameManager>(), &gm);
    EXPECT_NE(ServicesManager::Instance->Get<SaveManager>(), nullptr);
    EXPECT_NE(ServicesManager::Instance->Get<PlayerManager>(), nullptr);
    RunToInit(gm);
    EXPECT_FALSE(store->GetString("player_data").empty());
}

TEST_F(StartUp, ServicesRunInTableOrderAndTheLoadingScreenFollowsTheirReports) {
    GameManager& gm = Load();
    auto* caption = world.Find("UI/LoadingScreen/Content/Caption")->GetComponent<eng::Text>();
    auto* percent = world.Find("UI/LoadingScreen/Content/Percent")->GetComponent<eng::Text>();
    auto* bar = world.Find("UI/LoadingScreen/Content/ProgressBar")->GetComponent<eng::Slider>();
    // Before the first report.
    EXPECT_EQ(caption->GetText(), "...");
    EXPECT_EQ(percent->GetText(), "0%");
    EXPECT_EQ(bar->Value(), 0);

    auto* loc = ServicesManager::Instance->Get<LocalizationManager>();
    const std::vector<std::string> keys = {"localization", "warmup",    "playerdata", "analytics",
                                           "pool_bullets", "pool_items", "pool_effects", "inventory",
                                           "enemies",      "level"};
    std::vector<std::string> seen;
    int frames = 0;
    bool overHundred = false;
    while (!gm.IsInnited() && frames < 2000) {
        world.Step(1.0f / 60.0f);
        ++frames;
        for (const std::string& key : keys)
            if (caption->GetText() == loc->GetLoadingTranslation(key) && (seen.empty() || seen.back() != key))
                seen.push_back(key);
        if (percent->GetText().size() > 3 && percent->GetText() != "100%") overHundred = true;
    }
    ASSERT_TRUE(gm.IsInnited());
    EXPECT_EQ(seen, keys);
    // A last report past the wait's duration shows as it comes, above 100%.
    EXPECT_TRUE(overHundred);
    // Eight loading-step waits of 6 to 18 frames, the loading screen's frame, up to two frames
    // for each of the scene's 40 template loads (pools, heroes and their icons), the wave
    // scheduler's frame and the end of frame.
    EXPECT_GE(frames, 8 * 6 + 1);
    EXPECT_LE(frames, 8 * 19 + 2 * 40 + 20);
    // The closing fade ends 2.5 s later and hides the screen.
    world.StepGameSeconds(2.6);
    EXPECT_FALSE(world.Find("UI/LoadingScreen")->ActiveSelf());
}

TEST_F(StartUp, RestartRaisesAtOnceAndWaitsElevenTenths) {
    GameManager& gm = Load();
    RunToInit(gm);
    int restarts = 0;
    gm.onRestart.AddListener([&] { ++restarts; });
    world.StepGameSeconds(1);
    // The column is rebuilt by the restart: its first tower is a new object afterwards.
    eng::Ref<eng::GameObject> tower = &world.Find("Battlefield/Towers")->GetTransform().GetChild(0)->GetGameObject();
    ASSERT_TRUE(tower);
    gm.Restart();
    EXPECT_EQ(restarts, 1);
    world.StepGameSeconds(1.05);
    EXPECT_TRUE(tower) << "the towers are rebuilt only after 1.1 s";
    world.StepGameSeconds(0.1);
    EXPECT_FALSE(tower) << "the towers are rebuilt once 1.1 s have passed";
}

TEST_F(StartUp, AServiceThrowingAnythingIsNamedAndStartUpGoesOn) {
    eng::LogCapture capture;
    eng::Json scene = eng::Json::parse(R"({"objects": [
        {"name": "GameManager", "components": [{"type": "GameManager", "warmupManager": "Warmup"}]},
        {"name": "Warmup", "components": [{"type": "ThrowingWarmup"}]}]})");
    ASSERT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "scene"));
    GameManager& gm = *world.Find("GameManager")->GetComponent<GameManager>();
    RunToInit(gm);
    EXPECT_TRUE(gm.IsInnited());
    EXPECT_FALSE(store->GetString("player_data").empty()) << "the services after it ran";
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Init of WarmupManager failed: an exception that is not a std::exception"}));
}

}  // namespace
