// The composition root. At creation it makes the plain services, registers the services in the
// registry and starts the start-up sequence: every service's Init, strictly one after another in
// a fixed order, each reporting progress to the loading screen; then onInit and IsInnited.
// Restart() rebuilds the per-level state between levels. Must be the first object of the scene,
// so that its creation runs before any other component's.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Manager/IService.h"

class ServicesManager;
class PlayerManager;
class SaveManager;
class LocalizationManager;
class AudioManager;
class LoadingManager;
class PoolManager;
class WarmupManager;
class LevelManager;
class CharacterManager;
class WaveManager;
class EnemyManager;
class TowerManager;
class AnalyticsManager;
class MonetizationManager;
class TimeScaleManager;

class GameManager : public eng::Component, public IService {
public:
    eng::Event<> onInit;
    eng::Event<> onRestart;

    bool IsInnited() const { return isInnited; }

    void Visit(eng::Fields& f) override;
    void OnCreate() override;
    ~GameManager() override;

    eng::Routine Init(ProgressCallback progress) override;
    void Restart();

    // One row of the start-up table that exists in this build, in table order.
    struct StartupStep {
        std::string name;
        IService* service;
    };
    std::vector<StartupStep> StartupOrder() const;

    // Scene references set in the editor.
    eng::Ref<PoolManager> poolManager;
    eng::Ref<CharacterManager> characterManager;
    eng::Ref<TowerManager> towerManager;
    eng::Ref<EnemyManager> enemyManager;
    eng::Ref<WaveManager> waveManager;
    eng::Ref<LevelManager> levelManager;
    eng::Ref<MonetizationManager> monetizationManager;
    eng::Ref<TimeScaleManager> timeScaleManager;
    eng::Ref<LoadingManager> loadingManager;
    eng::Ref<AudioManager> audioManager;
    eng::Ref<LocalizationManager> localizationManager;
    eng::Ref<WarmupManager> warmupManager;

private:
    void InitProgress(float value, const std::string& text);
    eng::Routine RestartRoutine();

    std::unique_ptr<ServicesManager> servicesManager;
    std::unique_ptr<PlayerManager> playerManager;
    std::unique_ptr<SaveManager> saveManager;
    std::unique_ptr<AnalyticsManager> analyticsManager;
    bool isInnited = false;
};
