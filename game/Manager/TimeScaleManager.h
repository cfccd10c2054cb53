// The speed of game time, by one rule the whole game follows: 0 while paused (ability offer,
// pause panel, an ad), and on every resume 2 at double speed, else 1. Owns the speed button of
// the battle screen and the double-speed bonus: five minutes per rewarded ad, counted down in real
// time while double speed is on and a level runs, kept in the profile timer "acceleration".
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TimeSpan.h"
#include "game/Manager/IService.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class LevelManager;
class PlayerManager;
class MonetizationManager;
class GameManager;

class TimeScaleManager : public eng::Component, public IService {
public:
    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;
    void OnUpdate() override;

    void PauseGame();
    void ResumeGame();
    // The level's end, a restart and quitting: the bonus goes back to the profile (saved) and
    // double speed goes off.
    void OnLevelEnd(bool win);

    bool IsAccelerated() const { return isAccelerated; }
    bool IsGameStarted() const { return isGameStarted; }
    eng::TimeSpan BonusTimer() const { return bonusTimer; }

private:
    void OnChangeButton();
    void Toggle();
    void LaunchAdd();
    void OnSuccess();
    void OnClose();
    void OnFailure();
    void UpdateState();
    void OnLevelStart();
    void UpdateTimer();
    void ShowButton(bool value);

    eng::Ref<eng::Button> changeButton;
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::GameObject> enabledAdsPanel;
    eng::Ref<eng::GameObject> disabledBonusPanel;
    eng::Ref<eng::GameObject> disabledAdsPanel;
    LevelManager* levelManager = nullptr;
    PlayerManager* playerManager = nullptr;
    MonetizationManager* monetizationManager = nullptr;
    GameManager* gameManager = nullptr;
    bool isAccelerated = false;
    bool isGameStarted = false;
    eng::TimeSpan bonusTimer;
    // Double: sixty float deltas of 1/60 s sum to just under one second, a tick a frame late.
    double elapsedTime = 0;
};
