#include "game/Manager/GameManager.h"

#include <exception>

#include "engine/content/Assets.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/Fields.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/Manager/AnalyticsManager.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/CharacterManager.h"
#include "game/Manager/EnemyManager.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/MonetizationManager.h"
#include "game/Manager/TimeScaleManager.h"
#include "game/Manager/TowerManager.h"
#include "game/Manager/WaveManager.h"
#include "game/Manager/LoadingManager.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/WarmupManager.h"

SWARM_COMPONENT(GameManager);

namespace {

constexpr const char* kGameScene = "scenes/game.json";

// The game scene is there and GameManager is its first object, whose creation runs first.
[[maybe_unused]] const bool sceneChecked = eng::ContentValidator::Register("game scene", []() -> std::vector<std::string> {
    if (!eng::Content::Exists(kGameScene)) return {std::string(kGameScene) + ": the game scene is missing"};
    eng::LoadContext ctx(kGameScene);
    const std::optional<eng::Json> scene = eng::Content::ReadJson(kGameScene, ctx);
    if (!scene) return {};  // the scene check reports it
    const eng::Json* first = scene->is_object() && scene->contains("objects") && (*scene)["objects"].is_array() &&
                                     !(*scene)["objects"].empty()
                                 ? &(*scene)["objects"][0]
                                 : nullptr;
    if (first && first->is_object() && first->contains("components") && (*first)["components"].is_array())
        for (const eng::Json& c : (*first)["components"])
            if (c.is_object() && c.value("type", eng::Json()).is_string() && c["type"] == "GameManager") return {};
    return {std::string(kGameScene) + ": the first object has no GameManager"};
});

// The authored settings alone: a file is no directory, so no overlay from a data directory is read.
[[maybe_unused]] const bool settingsChecked = eng::ContentValidator::Register("settings.json", [] {
    const std::string file = eng::Content::FileOf("settings.json");
    return eng::ContentValidator::ErrorsOf([&] {
        try {
            eng::Settings settings(file, file);
        } catch (const std::exception&) {
            // Values may be secrets: the library's message, which quotes the text, is not logged.
            eng::Log::Error("Settings file " + file + " cannot be read");
        }
    });
});

}  // namespace

void GameManager::Visit(eng::Fields& f) {
    f.Field("poolManager", poolManager);
    f.Field("characterManager", characterManager);
    f.Field("towerManager", towerManager);
    f.Field("enemyManager", enemyManager);
    f.Field("waveManager", waveManager);
    f.Field("levelManager", levelManager);
    f.Field("monetizationManager", monetizationManager);
    f.Field("timeScaleManager", timeScaleManager);
    f.Field("loadingManager", loadingManager);
    f.Field("audioManager", audioManager);
    f.Field("localizationManager", localizationManager);
    f.Field("warmupManager", warmupManager);
    f.Field("onInit", onInit);
}

void GameManager::OnCreate() {
    isInnited = false;
    saveManager = std::make_unique<SaveManager>();
    playerManager = std::make_unique<PlayerManager>();
    servicesManager = std::make_unique<ServicesManager>();
    analyticsManager = std::make_unique<AnalyticsManager>();
    servicesManager->Init();

    // The registration order of the twenty services; those not in this build are left out.
    servicesManager->Register<GameManager>(this);
    servicesManager->Register<PoolManager>(poolManager.Get());
    if (characterManager) servicesManager->Register<CharacterManager>(characterManager.Get());
    servicesManager->Register<PlayerManager>(playerManager.get());
    servicesManager->Register<SaveManager>(saveManager.get());
    if (towerManager) servicesManager->Register<TowerManager>(towerManager.Get());
    if (enemyManager) servicesManager->Register<EnemyManager>(enemyManager.Get());
    if (waveManager) servicesManager->Register<WaveManager>(waveManager.Get());
    if (levelManager) servicesManager->Register<LevelManager>(levelManager.Get());
    servicesManager->Register<LoadingManager>(loadingManager.Get());
    if (monetizationManager) servicesManager->Register<MonetizationManager>(monetizationManager.Get());
    servicesManager->Register<AudioManager>(audioManager.Get());
    if (timeScaleManager) servicesManager->Register<TimeScaleManager>(timeScaleManager.Get());
    servicesManager->Register<LocalizationManager>(localizationManager.Get());
    servicesManager->Register<AnalyticsManager>(analyticsManager.get());

    StartRoutine(Init([this](float value, const std::string& key) { InitProgress(value, key); }));
}

GameManager::~GameManager() {
    if (ServicesManager::Instance == servicesManager.get()) ServicesManager::Instance = nullptr;
}

std::vector<GameManager::StartupStep> GameManager::StartupOrder() const {
    std::vector<StartupStep> steps;
    auto add = [&steps](const char* name, IService* s) {
        if (s) steps.push_back({name, s});
    };
    // The start-up table, in order; rows whose service is not in this build are left out.
    add("LoadingManager", loadingManager.Get());
    add("LocalizationManager", localizationManager.Get());
    add("WarmupManager", warmupManager.Get());
    add("SaveManager", saveManager.get());
    add("AnalyticsManager", analyticsManager.get());
    add("MonetizationManager", monetizationManager.Get());
    add("PoolManager", poolManager.Get());
    add("CharacterManager", characterManager.Get());
    add("PlayerManager", playerManager.get());
    add("TimeScaleManager", timeScaleManager.Get());
    add("TowerManager", towerManager.Get());
    add("EnemyManager", enemyManager.Get());
    add("WaveManager", waveManager.Get());
    add("AudioManager", audioManager.Get());
    add("LevelManager", levelManager.Get());
    return steps;
}

eng::Routine GameManager::Init(ProgressCallback progress) {
    for (const StartupStep& step : StartupOrder()) {
        // One failing service must not stop the game from starting, whatever it throws: log it
        // and go on.
        try {
            co_await step.service->Init(progress);
        } catch (...) {
            eng::Log::Error("Init of " + step.name + " failed: " + eng::CurrentExceptionMessage());
        }
    }
    // The loading screen closes on its own (2.5 s of fades) while the game goes on.
    if (LoadingManager* loading = loadingManager.Get()) loading->StartRoutine(loading->FinishLoadingRoutine(3));
    co_await eng::EndOfFrame{};
    onInit.Invoke();
    isInnited = true;
}

void GameManager::InitProgress(float value, const std::string& text) {
    if (LoadingManager* loading = loadingManager.Get()) loading->UpdateLoading(value, text);
}

void GameManager::Restart() {
    onRestart.Invoke();
    StartRoutine(RestartRoutine());
}

eng::Routine GameManager::RestartRoutine() {
    if (AudioManager* audio = audioManager.Get()) audio->Restart();
    co_await eng::WaitForSeconds{1.1f};
    // Level and towers in one frame (towers after it was drawn), then one service per frame end;
    // manna, abilities and the interface take their frames once they are part of the game.
    if (LevelManager* level = levelManager.Get()) level->Restart();
    co_await eng::EndOfFrame{};
    if (TowerManager* towers = towerManager.Get()) towers->Restart();
    co_await eng::EndOfFrame{};
    if (EnemyManager* enemies = enemyManager.Get()) enemies->Restart();
}
