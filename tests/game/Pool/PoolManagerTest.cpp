// Template loading at start-up: the progress keys in order with the frames each step costs, one
// pool per template filed under its key, the bad-template lines, and the keyed get and return.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/Components/AudioComponent.h"
#include "game/Components/PoolItemAutoReturn.h"
#include "game/Manager/PoolManager.h"

namespace fs = std::filesystem;

namespace {

struct Report {
    int64_t frame;
    std::string key;
    float value;
};

// A scratch content root with a few one-shot item templates; the real root comes back after.
class PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Random::Seed(7);
        root = fs::temp_directory_path() / ("swarm_pool_" + std::to_string(getpid()));
        fs::create_directories(root / "templates/items");
        saved = eng::Content::Root();
        eng::Content::SetRoot(root.string());
        Item("flash", "Flash", "flash", 0.5f);
        Item("spark", "Spark", "spark", 0.25f);
        Item("flash_again", "FlashAgain", "flash", 1.0f);
        Write("templates/items/plain.json", R"({"name": "Plain", "components": []})");
        fs::create_directories(root / "templates/audio");
        Write("templates/audio/source.json", R"({"name": "Speaker", "components": [{"type": "AudioSource"},
            {"type": "AudioComponent", "Source": "Speaker"}]})");
    }
    void TearDown() override {
        eng::Content::SetRoot(saved);
        fs::remove_all(root);
    }

    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
    void Item(const std::string& file, const std::string& name, const std::string& id, float returnTime) {
        Write("templates/items/" + file + ".json",
              R"({"name": ")" + name + R"(", "components": [{"type": "PoolItemAutoReturn", "ID": ")" + id +
                  R"(", "returnTime": )" + std::to_string(returnTime) + "}]}");
    }

    // The pool manager of a small scene; `items` are the authored references.
    PoolManager* Make(const std::vector<std::string>& items, int poolSize = 2) {
        eng::Json refs = eng::Json::array();
        for (auto& i : items) refs.push_back("templates/items/" + i + ".json");
        eng::Json scene = {{"objects",
                            {{{"name", "Pools"},
                              {"components",
                               {{{"type", "PoolManager"},
                                 {"audioSourcesContainer", "Pools/Audio"},
                                 {"audioComponent", {{"prefab", "templates/audio/source.json"}, {"poolSize", 3}}},
                                 {"itemsContainer", "Pools/Items"},
                                 {"itemsPoolSize", poolSize},
                                 {"itemsReference", refs}}}},
                              {"children", {{{"name", "Items"}}, {{"name", "Audio"}}}}}}}};
        EXPECT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "test"));
        return world.Find("Pools")->GetComponent<PoolManager>();
    }

    // Runs Init to its end, recording every report with its frame.
    void RunInit(PoolManager* pools) {
        ProgressCallback progress = [this](float value, const std::string& key) {
            reports.push_back({eng::Time::FrameCount(), key, value});
        };
        eng::RoutineHandle init = pools->StartRoutine(pools->Init(progress));
        for (int i = 0; i < 200 && pools->IsRunning(init); ++i) world.StepFrames(1);
        ASSERT_FALSE(pools->IsRunning(init));
    }

    std::vector<Report> Of(const std::string& key) const {
        std::vector<Report> out;
        for (auto& r : reports)
            if (r.key == key) out.push_back(r);
        return out;
    }

    fs::path root;
    std::string saved;
    eng::World world;
    std::vector<Report> reports;
};

TEST_F(PoolManagerTest, ReportsEveryKindInOrderWithItsFrameCosts) {
    PoolManager* pools = Make({"flash", "spark"});
    RunInit(pools);

    std::vector<std::string> order;
    for (auto& r : reports)
        if (order.empty() || order.back() != r.key) order.push_back(r.key);
    EXPECT_EQ(order, (std::vector<std::string>{"pool_bullets", "pool_enemies", "pool_abilitiesProjectile",
                                               "pool_items", "pool_effects", "pool_traps"}));

    // Kinds with nothing to load report 0 and 1 at once.
    for (const char* key : {"pool_bullets", "pool_enemies", "pool_abilitiesProjectile"}) {
        auto r = Of(key);
        ASSERT_EQ(r.size(), 2u) << key;
        EXPECT_EQ(r[0].value, 0);
        EXPECT_EQ(r[1].value, 1);
        EXPECT_EQ(r[0].frame, 0) << key;
        EXPECT_EQ(r[1].frame, 0) << key;
    }

    // Each template costs one frame of loading, with its fraction reported while it loads.
    auto items = Of("pool_items");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].value, 0);
    EXPECT_EQ(items[0].frame, 0);
    EXPECT_EQ(items[1].frame, 0);  // the first load, still pending
    EXPECT_EQ(items[2].frame, 1);  // the second one
    EXPECT_EQ(items[3].value, 1);
    EXPECT_EQ(items[3].frame, 2);

    // Effects: 0, then the loading-step wait (one report a frame, no closing 1).
    auto effects = Of("pool_effects");
    ASSERT_GE(effects.size(), 7u);  // at least 0.1 s of 1/60 s frames
    EXPECT_EQ(effects[0].value, 0);
    EXPECT_EQ(effects[0].frame, 2);
    for (size_t i = 1; i < effects.size(); ++i) EXPECT_EQ(effects[i].frame, effects[i - 1].frame + (i > 1 ? 1 : 0));
    EXPECT_GE(effects.back().value, 1.0f);
    EXPECT_LT(effects[effects.size() - 2].value, 1.0f);

    // Traps start in the frame the wait ends.
    auto traps = Of("pool_traps");
    ASSERT_EQ(traps.size(), 2u);
    EXPECT_EQ(traps[0].frame, effects.back().frame + 1);
    EXPECT_EQ(traps[1].value, 1);

    ASSERT_NE(pools->ItemPool("flash"), nullptr);
    ASSERT_NE(pools->ItemPool("spark"), nullptr);
    EXPECT_EQ(pools->ItemPool("flash")->Pool()->QueuedCount(), 2u);
}

TEST_F(PoolManagerTest, BadTemplatesAreNamedAndSkipped) {
    PoolManager* pools = nullptr;
    {
        // The scene itself already names the missing file.
        eng::LogCapture scene;
        pools = Make({"flash", "flash_again", "plain", "missing"}, 1);
        EXPECT_EQ(scene.Errors().size(), 1u);
    }
    eng::LogCapture capture;
    RunInit(pools);

    auto errors = capture.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("templates/items/flash_again.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"flash\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("templates/items/plain.json"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("PoolItemAutoReturn"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("templates/items/missing.json"), std::string::npos) << errors[2];

    // The first template with the key is the one pooled; nothing was built for the others.
    PoolItemAutoReturn* item = pools->GetItem("flash");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGameObject().Name(), "Flash");
    eng::Transform* container = world.Find("Pools/Items") ? &world.Find("Pools/Items")->GetTransform() : nullptr;
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->ChildCount(), 1);
    // Start-up went on to the end.
    EXPECT_EQ(Of("pool_traps").size(), 2u);
}

TEST_F(PoolManagerTest, ItemsGoBackOnTheirOwnAfterReturnTimeOfGameTime) {
    PoolManager* pools = Make({"flash"}, 1);
    RunInit(pools);
    APool<PoolItemAutoReturn>& pool = *pools->ItemPool("flash")->Pool();

    PoolItemAutoReturn* item = pools->GetItem("flash");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.QueuedCount(), 0u);

    // Paused game time holds it out.
    eng::Time::SetTimeScale(0);
    world.StepFrames(60);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    eng::Time::SetTimeScale(1);

    world.StepGameSeconds(0.45);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    world.StepGameSeconds(0.1);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.QueuedCount(), 1u);
}

TEST_F(PoolManagerTest, AudioSourcesComeFromTheirSinglePoolBuiltFirst) {
    PoolManager* pools = Make({"flash"});
    EXPECT_EQ(pools->GetAudioSource(), nullptr);
    pools->StartRoutine(pools->Init(nullptr));
    // Built inside the Init call, before any template load.
    EXPECT_EQ(world.Find("Pools/Audio/Pool_Speaker")->GetTransform().ChildCount(), 3);
    AudioComponent* source = pools->GetAudioSource();
    ASSERT_NE(source, nullptr);
    EXPECT_NE(source->Source(), nullptr);
    EXPECT_TRUE(source->GetGameObject().ActiveSelf());
    pools->ReturnAudioSource(source);
    EXPECT_FALSE(source->GetGameObject().ActiveSelf());
}

TEST_F(PoolManagerTest, UnknownKeysGiveNothingAndTakeNothing) {
    PoolManager* pools = Make({"flash"}, 1);
    // Before Init ran nothing exists.
    EXPECT_EQ(pools->GetItem("flash"), nullptr);
    RunInit(pools);

    EXPECT_EQ(pools->GetItem("nothing"), nullptr);
    EXPECT_EQ(pools->GetBullet("flash"), nullptr);

    // An item whose key has no pool stays active and outside every pool.
    eng::GameObject& stray = world.CreateObject("Stray");
    auto& strayItem = stray.AddComponent<PoolItemAutoReturn>();
    pools->ReturnItem(&strayItem);
    EXPECT_TRUE(stray.ActiveSelf());
    EXPECT_EQ(pools->ItemPool("flash")->Pool()->QueuedCount(), 1u);
}

}  // namespace
