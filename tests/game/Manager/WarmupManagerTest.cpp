// The start-up warm-up: one burst of the authored effect (bursts replaced), reported under
// "warmup", and the effect stopped and removed after its duration even with particles alive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Manager/WarmupManager.h"

using namespace eng;

namespace {

// Runs the warm-up coroutine in a real world against two small template files written to a
// temporary directory. SetUp writes the files and points the content root at them, so it has to
// finish before Make loads a scene that names them. Each test then starts Init on the manager,
// steps the world and looks at the spawned effect object, its particles and the log. TearDown puts
// the former content root back before the directory is deleted.
class WarmupManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Random::Seed(11);
        std::filesystem::create_directories(dir / "templates" / "effects");
        // Long-lived particles and an authored burst that the warm-up must replace.
        std::ofstream(dir / "templates" / "effects" / "fx.json") << R"({"name": "WarmupFx", "position": [2, 1],
            "components": [{"type": "ParticleSystem", "startLifetime": 5, "bursts": [{"time": 0, "count": 3}]}]})";
        std::ofstream(dir / "templates" / "effects" / "plain.json") << R"({"name": "Plain"})";
        // The former root is kept for TearDown, and the asset cache is cleared after each change
        // of root so that nothing loaded under one root is served under the other.
        previousRoot = Content::Root();
        Content::SetRoot(dir.string());
        Assets::ClearCache();
    }
    void TearDown() override {
        Content::SetRoot(previousRoot);
        Assets::ClearCache();
        std::filesystem::remove_all(dir);
        Log::SetEcho(true);
    }

    WarmupManager& Make(const std::string& fields) { return Make(world, fields); }
    // The fields are pasted as raw JSON members after the type, so they must be a valid member
    // list without a trailing comma. Taking the world as a parameter lets a test use a fresh one
    // for each case instead of the fixture's.
    static WarmupManager& Make(World& world, const std::string& fields) {
        std::string scene = R"({"objects": [{"name": "Warmup", "components": [{"type": "WarmupManager", )" + fields +
                            "}]}]}";
        EXPECT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(scene), "scene.json"));
        return *world.Find("Warmup")->GetComponent<WarmupManager>();
    }

    // The process id in the name keeps test processes that run at the same time from sharing, or
    // deleting, each other's templates.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("swarm-warmup-" + std::to_string(getpid()));
    std::string previousRoot;
    World world;
};

TEST_F(WarmupManagerTest, OneBurstShownAndRemovedAfterTwoSecondsWhileStillAlive) {
    WarmupManager& wm = Make(R"("particlePrefab": "templates/effects/fx.json")");
    world.StepFrames(1);  // start-up runs inside frames: the wait sees a frame's delta
    std::vector<std::pair<float, std::string>> reports;
    RoutineHandle init = wm.StartRoutine(wm.Init([&](float v, const std::string& k) { reports.push_back({v, k}); }));

    ParticleSystem* ps = wm.Particle();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->IsPlaying());
    GameObject* fx = world.Find("WarmupFx");
    ASSERT_NE(fx, nullptr) << "a root object of its own";
    EXPECT_EQ(fx->GetTransform().Position(), Vec3(2, 1, 0)) << "at the template's own position";

    world.StepFrames(2);
    EXPECT_EQ(ps->Particles().size(), 30u) << "the default burst count, authored bursts replaced";

    // Frames are a sixtieth of a second: 2 + 117 = 119 frames, and the single step further down
    // makes 120, which is 2 s. The particles live 5 s, so the removal cannot come from the effect
    // running empty.
    world.StepFrames(117);  // 119 frames: just short of 2 s
    EXPECT_FALSE(wm.IsRunning(init)) << "the loading-step wait is over long before";
    ASSERT_NE(world.Find("WarmupFx"), nullptr);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->Particles().size(), 30u);

    world.StepFrames(1);  // 2 s
    EXPECT_EQ(world.Find("WarmupFx"), nullptr);
    EXPECT_EQ(wm.Particle(), nullptr);

    ASSERT_FALSE(reports.empty());
    for (auto& [value, key] : reports) {
        EXPECT_EQ(key, "warmup");
        EXPECT_GT(value, 0) << "no explicit 0";
    }
    EXPECT_GE(reports.back().first, 1.0f) << "the wait's last report; no explicit 1 after it";
    // At 60 frames per second, 0.1 s is 6 frames with one report each; 0.3 s is 18, and the upper
    // limit of 19 leaves room for one more.
    EXPECT_GE(reports.size(), 6u);   // 0.1 s at least
    EXPECT_LE(reports.size(), 19u);  // 0.3 s at most
}

TEST_F(WarmupManagerTest, AuthoredCountAndDuration) {
    WarmupManager& wm =
        Make(R"("particlePrefab": "templates/effects/fx.json", "burstCount": 7, "warmupDuration": 0.5)");
    // Init also has to work without a progress callback.
    wm.StartRoutine(wm.Init(nullptr));
    world.StepFrames(2);
    ASSERT_NE(wm.Particle(), nullptr);
    EXPECT_EQ(wm.Particle()->Particles().size(), 7u);
    // 2 + 27 + 1 = 30 frames is the authored 0.5 s, so the object is still there after 29 frames
    // and gone after 30.
    world.StepFrames(27);
    EXPECT_NE(world.Find("WarmupFx"), nullptr);
    world.StepFrames(1);
    EXPECT_EQ(world.Find("WarmupFx"), nullptr);
}

TEST_F(WarmupManagerTest, BrokenTemplatesAreNamedAndStartUpGoesOn) {
    struct Case {
        const char* prefab;
        const char* error;
    };
    const Case cases[] = {
        {R"("particlePrefab": "templates/effects/plain.json")", "has no ParticleSystem"},
        {R"("particlePrefab": "")", "WarmupManager: no particle template"},
    };
    // A world and a log capture per case keep one case's objects and messages from satisfying the
    // checks of the other.
    for (const Case& c : cases) {
        World w;
        LogCapture capture;
        WarmupManager& wm = Make(w, c.prefab);
        RoutineHandle init = wm.StartRoutine(wm.Init(nullptr));
        // Three seconds outlast both the loading-step wait and the default two-second effect.
        w.StepGameSeconds(3);
        EXPECT_FALSE(wm.IsRunning(init));
        EXPECT_TRUE(capture.Contains(c.error)) << c.prefab;
        EXPECT_EQ(w.Find("Plain"), nullptr) << "the instance is removed all the same";
    }
}

}  // namespace
