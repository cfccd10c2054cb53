// A world with the level road's services registered and started in their start-up order: the
// profile, a recording analytics back end, the wave scheduler, the enemy registry (no enemy
// pools: every spawn is logged and skipped) and the level road, plus idle game and audio
// managers whose events and calls the road uses. Levels are made in code.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Analytics/AAnalytics.h"
#include "game/Data/LevelData.h"
#include "game/Manager/AnalyticsManager.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/EnemyManager.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/TowerManager.h"
#include "game/Manager/WaveManager.h"

// Builds a playable level road in memory and lets a test drive it frame by frame. SetUp registers
// the services and loads the player, Start appends level rows and runs the Init routines one after
// another, and the test then calls the level manager and steps the world. Results come back by two
// ways: this recorder appends analytics events to the fixture's sent vector through a plain
// pointer, and Spawned reads enemy kinds out of the captured error log. A test that needs special
// rows or another saved level must set them before Start.
struct RecordingAnalytics : AAnalytics {
    std::vector<std::pair<std::string, std::string>>* sent;
    explicit RecordingAnalytics(std::vector<std::pair<std::string, std::string>>* s) : sent(s) {}
    void Init() override {}
    // An event without data is stored with an empty payload, so both overloads fill the same list
    // in sending order.
    void SendAction(const std::string& name) override { sent->push_back({name, ""}); }
    void SendAction(const std::string& name, const std::string& data) override { sent->push_back({name, data}); }
};

// Equal minimum and maximum values leave no spread: 1, 1, 1, 1 asks for one enemy and a pause of
// 1.
inline std::shared_ptr<WaveLevelData> MakeWave(std::vector<EnemyWaveProperties> mix, float wait, int minCount,
                                                int maxCount, float minPause, float maxPause) {
    auto w = std::make_shared<WaveLevelData>();
    w->Enemies = std::move(mix);
    w->WaitTime = wait;
    w->MinEnemiesCount = minCount;
    w->MaxEnemiesCount = maxCount;
    w->MinSpawnTime = minPause;
    w->MaxSpawnTime = maxPause;
    return w;
}

inline std::shared_ptr<LevelData> MakeLevel(std::vector<std::shared_ptr<WaveLevelData>> waves, int startCoins = 0) {
    auto l = std::make_shared<LevelData>();
    l->StartCoins = startCoins;
    for (auto& w : waves) {
        // The reference is set straight to the object made above, so no asset file is needed.
        eng::AssetRef<WaveLevelData> ref;
        ref.Set(w);
        l->WavesProperties.push_back(ref);
    }
    return l;
}

class LevelRoadWorld : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        services.Init();
        // Switched off before the components are added, so they join an object that is already
        // inactive.
        idle.SetActive(false);
        game = &idle.AddComponent<GameManager>();
        audio = &idle.AddComponent<AudioManager>();
        pools = &idle.AddComponent<PoolManager>();
        services.Register<GameManager>(game);
        services.Register<PoolManager>(pools);
        services.Register<PlayerManager>(&player);
        services.Register<SaveManager>(&save);
        services.Register<TowerManager>(&towers);
        services.Register<EnemyManager>(&enemies);
        services.Register<WaveManager>(&waves);
        services.Register<LevelManager>(&level);
        services.Register<AudioManager>(audio);
        services.Register<AnalyticsManager>(&analytics);
        // Loaded here and not in Start, so that a test can change save.Player() before the Init
        // routines read it.
        save.LoadPlayer();
    }
    // Instance is global while the services object is a member, so the pointer must not outlast
    // the fixture.
    void TearDown() override { ServicesManager::Instance = nullptr; }

    // Adds the levels as rows 0, 1, ... and runs every Init in start-up order.
    void Start(std::vector<std::shared_ptr<LevelData>> levels) {
        // Appends to the rows already there: Start({}) keeps those a test pushed itself.
        for (size_t i = 0; i < levels.size(); ++i) {
            LevelManager::LevelItem row;
            row.Level = static_cast<int>(i);
            row.Data.Set(levels[i]);
            level.levelsData.push_back(row);
        }
        auto none = [](float, const std::string&) {};
        Run(analytics.Init(none));
        // Installed before the level road's Init, so the events of a level land in sent.
        analytics.SetBackend(std::make_unique<RecordingAnalytics>(&sent));
        Run(player.Init(none));
        Run(enemies.Init(none));
        Run(waves.Init(none));
        Run(level.Init(none));
    }
    void Run(eng::Routine routine) {
        eng::RoutineHandle h = host.StartRoutine(std::move(routine));
        // The bound of 600 frames, 10 s at 60 frames a second, turns a routine that hangs into a
        // failure.
        for (int i = 0; i < 600 && host.IsRunning(h); ++i) world.StepFrames(1);
        // A failed ASSERT returns from Run alone; Start still goes on to the next service.
        ASSERT_FALSE(host.IsRunning(h));
    }
    // The enemy kinds spawned so far, from the registry's skip lines, in order.
    std::vector<std::string> Spawned() const {
        std::vector<std::string> kinds;
        const std::string head = "No enemy template for \"";
        // Only lines that begin with the head count. The name runs from there to the next quote,
        // so a line beginning No enemy template for "Bat" yields Bat.
        for (const std::string& e : log.Errors())
            if (e.rfind(head, 0) == 0) kinds.push_back(e.substr(head.size(), e.find('"', head.size()) - head.size()));
        return kinds;
    }

    // Has no behaviour of its own; it exists because a routine needs a component to run on.
    struct Host : eng::Component {};
    eng::LogCapture log;
    // Members are initialised in declaration order, so the world must stay above the references
    // below that create objects in it.
    eng::World world;
    ServicesManager services;
    SaveManager save;
    PlayerManager player;
    AnalyticsManager analytics;
    std::vector<std::pair<std::string, std::string>> sent;
    eng::GameObject& idle = world.CreateObject("idle");
    // These three stay null until SetUp, because idle has to be deactivated before they are added.
    GameManager* game = nullptr;
    AudioManager* audio = nullptr;
    PoolManager* pools = nullptr;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    TowerManager& towers = world.CreateObject("TowerManager").AddComponent<TowerManager>();
    EnemyManager& enemies = world.CreateObject("EnemyManager").AddComponent<EnemyManager>();
    WaveManager& waves = world.CreateObject("WaveManager").AddComponent<WaveManager>();
    LevelManager& level = world.CreateObject("LevelManager").AddComponent<LevelManager>();
};
