#include "game/Manager/GameManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/LoadingManager.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/WarmupManager.h"

SWARM_COMPONENT(GameManager);

void GameManager::Visit(eng::Fields& f) {
    f.Field("poolManager", poolManager);
    f.Field("loadingManager", loadingManager);
    f.Field("audioManager", audioManager);
    f.Field("localizationManager", localizationManager);
    f.Field("warmupManager", warmupManager);
}

void GameManager::OnCreate() {
    isInnited = false;
    saveManager = std::make_unique<SaveManager>();
    playerManager = std::make_unique<PlayerManager>();
    servicesManager = std::make_unique<ServicesManager>();
    servicesManager->Init();

    // The registration order of the twenty services; those not in this build are left out.
    servicesManager->Register<GameManager>(this);
    servicesManager->Register<PoolManager>(poolManager.Get());
    servicesManager->Register<PlayerManager>(playerManager.get());
    servicesManager->Register<SaveManager>(saveManager.get());
    servicesManager->Register<LoadingManager>(loadingManager.Get());
    servicesManager->Register<AudioManager>(audioManager.Get());
    servicesManager->Register<LocalizationManager>(localizationManager.Get());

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
    add("PoolManager", poolManager.Get());
    add("PlayerManager", playerManager.get());
    add("AudioManager", audioManager.Get());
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
    // The per-level services restart here (level, towers, manna, abilities, interface, enemies),
    // each at the end of a frame, once they are part of the game.
}
