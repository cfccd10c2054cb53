// A world with the ads library installed, the settings and the store in a data directory of its
// own, and the services the ads touch: the profile, an idle game manager (its onInit and
// onRestart are raised by hand), an idle level road (its onStart and onEnd likewise), an idle
// audio manager, the ads service and the speed service. The speed button, its three display
// objects and two rewarded-ad buttons (one granting 100 gold, one granting nothing itself) come
// from a small scene.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdsSystem.h"
#include "engine/ads/MobileAds.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Components/RewardedAdsButton.h"
#include "game/Manager/AnalyticsManager.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/MonetizationManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/TimeScaleManager.h"
#include "game/Player/PlayerDataJson.h"

using AdSettings = std::map<std::string, std::string>;

// Ad-unit ids and a two-second countdown: every ad loads and can be watched.
inline AdSettings WorkingAds() {
    return {{"ads_rewarded_unit_id", "unit-rewarded"},
            {"ads_interstitial_unit_id", "unit-interstitial"},
            {"ads_countdown_seconds", "2"}};
}

class AdsWorld : public ::testing::Test {
protected:
    static constexpr int kCountdownFrames = 120;  // two seconds of real time

    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::ads::MobileAds::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';
        dir = std::filesystem::temp_directory_path() / ("swarm-ads-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<eng::KeyValueStore>(dir.string());
        provideStore = std::make_unique<eng::ScopedProvide<eng::KeyValueStore>>(store.get());

        services.Init();
        idle.SetActive(false);
        game = &idle.AddComponent<GameManager>();
        audio = &idle.AddComponent<AudioManager>();
        level = &idle.AddComponent<LevelManager>();
        localization = &idle.AddComponent<LocalizationManager>();  // no tables: the house ad speaks English
        eng::ads::InstallAds(world);
    }
    void TearDown() override {
        eng::ads::MobileAds::Reset();
        ServicesManager::Instance = nullptr;
        provideSettings.reset();
        provideStore.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Writes the settings, builds the scene and runs the Inits in start-up order; the ads library
    // has initialised and loaded by the time it returns. `bonusSeconds` is the stored bonus;
    // without `raiseInit` start-up has not ended yet (onInit not raised).
    void Start(const AdSettings& values, int bonusSeconds = 0, bool raiseInit = true) {
        WriteSettings(values);
        save.LoadPlayer();
        if (bonusSeconds > 0)
            save.Player()->Timers["acceleration"] = eng::TimeSpan::FromSeconds(bonusSeconds);
        ASSERT_TRUE(eng::SceneLoader::LoadSceneJson(world, Scene(), "ads-test"));
        monetization = world.Find("MonetizationManager")->GetComponent<MonetizationManager>();
        speed = world.Find("TimeScaleManager")->GetComponent<TimeScaleManager>();
        goldButton = world.Find("UI/GoldAd")->GetComponent<RewardedAdsButton>();
        plainButton = world.Find("UI/PlainAd")->GetComponent<RewardedAdsButton>();
        services.Register<GameManager>(game);
        services.Register<PlayerManager>(&player);
        services.Register<SaveManager>(&save);
        services.Register<LevelManager>(level);
        services.Register<MonetizationManager>(monetization);
        services.Register<AudioManager>(audio);
        services.Register<TimeScaleManager>(speed);
        services.Register<LocalizationManager>(localization);
        auto none = [](float, const std::string&) {};
        Run(monetization->Init(none));
        Run(player.Init(none));
        Run(speed->Init(none));
        world.StepFrames(10);
        if (raiseInit) game->onInit.Invoke();
    }

    void Run(eng::Routine routine) {
        eng::RoutineHandle h = host.StartRoutine(std::move(routine));
        for (int i = 0; i < 600 && host.IsRunning(h); ++i) world.StepFrames(1);
        ASSERT_FALSE(host.IsRunning(h));
    }

    void PressSpeed() { world.Find("UI/Speed")->GetComponent<eng::Button>()->Click(); }
    // The close button of the house ad on screen; false when none shows.
    bool CloseAd() {
        eng::GameObject* close = world.Find("HouseAd/Card/Close");
        if (!close) return false;
        close->GetComponent<eng::Button>()->Click();
        return true;
    }
    bool AdOnScreen() { return world.Find("HouseAd") != nullptr; }
    std::string TimerText() { return world.Find("UI/Speed/Timer")->GetComponent<eng::Text>()->GetText(); }
    bool SpeedButtonShown() { return world.Find("UI/Speed")->ActiveSelf(); }
    // Which of the three display objects shows: "on", "bonus", "ad" (joined when more than one).
    std::string Display() {
        std::string shown;
        for (const char* name : {"on", "bonus", "ad"})
            if (world.Find(std::string("UI/Speed/") + name)->ActiveSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
        return shown;
    }
    // The stored bonus as the disk has it, in whole seconds (-1: no profile or no timer there).
    int SavedBonusSeconds() {
        store->Flush();  // saves reach the disk on the store's writer
        eng::KeyValueStore reread(dir.string());
        std::string text = reread.GetString("player_data");
        if (text.empty()) return -1;
        PlayerDataReadResult read = PlayerDataJson::Read(text);
        if (!read.player) return -1;
        auto it = read.player->Timers.find("acceleration");
        return it == read.player->Timers.end() ? -1 : static_cast<int>(it->second.Ticks() / eng::TimeSpan::TicksPerSecond);
    }
    int BonusSeconds() const { return static_cast<int>(speed->BonusTimer().Ticks() / eng::TimeSpan::TicksPerSecond); }

    struct Host : eng::Component {};
    std::filesystem::path dir;
    std::unique_ptr<eng::KeyValueStore> store;
    std::unique_ptr<eng::ScopedProvide<eng::KeyValueStore>> provideStore;
    std::unique_ptr<eng::Settings> settings;
    std::unique_ptr<eng::ScopedProvide<eng::Settings>> provideSettings;
    eng::LogCapture log;
    eng::World world;
    ServicesManager services;
    SaveManager save;
    PlayerManager player;
    eng::GameObject& idle = world.CreateObject("idle");
    Host& host = world.CreateObject("host").AddComponent<Host>();
    GameManager* game = nullptr;
    AudioManager* audio = nullptr;
    LevelManager* level = nullptr;
    LocalizationManager* localization = nullptr;
    MonetizationManager* monetization = nullptr;
    TimeScaleManager* speed = nullptr;
    RewardedAdsButton* goldButton = nullptr;
    RewardedAdsButton* plainButton = nullptr;

private:
    void WriteSettings(const AdSettings& values) {
        std::ofstream(dir / "content-settings.json") << "{}";
        nlohmann::json data = nlohmann::json::object();
        for (const auto& [key, value] : values) data[key] = value;
        std::ofstream(dir / "settings.json") << data.dump();
        settings = std::make_unique<eng::Settings>((dir / "content-settings.json").string(), dir.string());
        provideSettings = std::make_unique<eng::ScopedProvide<eng::Settings>>(settings.get());
    }

    static eng::Json Scene() {
        return eng::Json::parse(R"({"objects": [
          {"name": "MonetizationManager", "components": [{"type": "MonetizationManager"}]},
          {"name": "TimeScaleManager", "components": [{"type": "TimeScaleManager",
            "changeButton": "UI/Speed", "timerText": "UI/Speed/Timer", "enabledAdsPanel": "UI/Speed/on",
            "disabledBonusPanel": "UI/Speed/bonus", "disabledAdsPanel": "UI/Speed/ad"}]},
          {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Speed", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
             "children": [
              {"name": "on", "components": [{"type": "RectTransform"}]},
              {"name": "bonus", "components": [{"type": "RectTransform"}]},
              {"name": "ad", "components": [{"type": "RectTransform"}]},
              {"name": "Timer", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "authored"}]}]},
            {"name": "GoldAd", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
              {"type": "CanvasGroup"},
              {"type": "RewardedAdsButton", "buttonComponent": "UI/GoldAd", "amountTextComponent": "UI/GoldAd/Amount",
               "canvasGroupComponent": "UI/GoldAd", "isResource": true, "resourceID": "gold", "amount": 100}],
             "children": [{"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "authored"}]}]},
            {"name": "PlainAd", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
              {"type": "CanvasGroup"},
              {"type": "RewardedAdsButton", "buttonComponent": "UI/PlainAd", "amountTextComponent": "UI/PlainAd/Amount",
               "canvasGroupComponent": "UI/PlainAd", "isResource": false}],
             "children": [{"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "authored"}]}]}
          ]}
        ]})");
    }
};
