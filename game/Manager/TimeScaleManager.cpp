/*
 * Turns button presses, ad results and level events into one flag, isAccelerated, and one balance
 * of time, bonusTimer. A press toggles double speed while time is left and otherwise asks for a
 * rewarded ad, whose callbacks refill the balance and switch double speed on. OnUpdate spends the
 * balance during a level, and OnLevelEnd hands it back to the player manager. Code that changes
 * isAccelerated must also call UpdateState and set the time scale, because neither follows the
 * flag by itself.
 */
#include "game/Manager/TimeScaleManager.h"

#include <cstdio>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/LoadingStep.h"
#include "game/Manager/MonetizationManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/ServicesManager.h"

SWARM_COMPONENT(TimeScaleManager);

namespace {
constexpr const char* kTimerKey = "acceleration";

// "mm:ss": minutes of the hour and seconds, two digits each.
std::string MinutesSeconds(eng::TimeSpan span) {
    int64_t total = span.Ticks() / eng::TimeSpan::TicksPerSecond;
    if (total < 0) total = -total;
    char buf[16];
    // 125 seconds give "02:05"; a full hour wraps to "00:00", and a negative span is shown without
    // its sign.
    std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>((total / 60) % 60), static_cast<int>(total % 60));
    return buf;
}
}  // namespace

void TimeScaleManager::Visit(eng::Fields& f) {
    f.Field("changeButton", changeButton);
    f.Field("timerText", timerText);
    f.Field("enabledAdsPanel", enabledAdsPanel);
    f.Field("disabledBonusPanel", disabledBonusPanel);
    f.Field("disabledAdsPanel", disabledAdsPanel);
}

eng::Routine TimeScaleManager::Init(ProgressCallback progress) {
    progress(0, "time");
    ServicesManager& services = *ServicesManager::Instance;
    levelManager = services.Get<LevelManager>();
    playerManager = services.Get<PlayerManager>();
    monetizationManager = services.Get<MonetizationManager>();
    gameManager = services.Get<GameManager>();
    levelManager->onStart.AddListener([this] { OnLevelStart(); }, this);
    levelManager->onEnd.AddListener([this](bool win) { OnLevelEnd(win); }, this);
    gameManager->onRestart.AddListener([this] { OnLevelEnd(false); }, this);
    if (eng::Button* b = changeButton.Get()) b->onClick.AddListener([this] { OnChangeButton(); }, this);
    // Quitting counts as the end of a level: the bonus left must reach the disk.
    GetWorld().onQuit.AddListener([this] { OnLevelEnd(false); }, this);
    ShowButton(false);
    // Read already here, so that a quit or restart before the first level writes back the stored
    // time and not the field's default.
    bonusTimer = playerManager->GetTimer(kTimerKey);
    co_await LoadingStepWait(progress, "time", true);
}

void TimeScaleManager::ShowButton(bool value) {
    if (eng::Button* b = changeButton.Get()) b->GetGameObject().SetActive(value);
}

void TimeScaleManager::PauseGame() { eng::Time::SetTimeScale(0); }

// The scale is worked out from the flag, not remembered from before the pause, so a change of the
// flag while paused takes effect on resuming.
void TimeScaleManager::ResumeGame() { eng::Time::SetTimeScale(isAccelerated ? 2.0f : 1.0f); }

void TimeScaleManager::OnChangeButton() {
    if (bonusTimer > eng::TimeSpan::Zero())
        Toggle();
    else
        LaunchAdd();
}

void TimeScaleManager::Toggle() {
    isAccelerated = !isAccelerated;
    UpdateState();
    eng::Time::SetTimeScale(isAccelerated ? 2.0f : 1.0f);
}

void TimeScaleManager::LaunchAdd() {
    // The registry returns null for a service registered as null. That counts as a failed ad, and
    // the button stays hidden until the next level start.
    if (!monetizationManager) return OnFailure();
    monetizationManager->ShowRewarded([this] { OnSuccess(); }, [this] { OnClose(); }, [this] { OnFailure(); });
}

void TimeScaleManager::OnSuccess() {
    playerManager->SetTimer(kTimerKey, eng::TimeSpan::FromMinutes(5));
    bonusTimer = playerManager->GetTimer(kTimerKey);
    // Saved at once: a bonus paid for with an ad must survive a crash or a quit.
    playerManager->Save();
}

void TimeScaleManager::OnClose() {
    // Time is left here if OnSuccess has refilled it; an ad closed without the reward leaves the
    // balance at zero and the speed as it was.
    if (bonusTimer > eng::TimeSpan::Zero()) Toggle();
}

void TimeScaleManager::OnFailure() { ShowButton(false); }

void TimeScaleManager::UpdateState() {
    auto show = [](const eng::Ref<eng::GameObject>& o, bool v) {
        if (eng::GameObject* g = o.Get()) g->SetActive(v);
    };
    // The two inputs select exactly one of the three panels: double speed on, off with time left,
    // or off with none left.
    bool left = bonusTimer > eng::TimeSpan::Zero();
    show(enabledAdsPanel, isAccelerated);
    show(disabledBonusPanel, !isAccelerated && left);
    show(disabledAdsPanel, !isAccelerated && !left);
}

void TimeScaleManager::OnLevelStart() {
    // Starting at a full second makes the first update at double speed tick at once, so the timer
    // text is refreshed without a second's delay.
    elapsedTime = 1;
    isGameStarted = true;
    bonusTimer = playerManager->GetTimer(kTimerKey);
    ShowButton(true);
    UpdateState();
}

void TimeScaleManager::OnLevelEnd(bool) {
    // Remembered before the flag is cleared: when a restart or quit follows the level's end, the
    // timer is written again but the profile is not saved a second time.
    bool wasStarted = isGameStarted;
    isGameStarted = false;
    if (playerManager) {
        playerManager->SetTimer(kTimerKey, bonusTimer);
        if (wasStarted) playerManager->Save();
    }
    if (isAccelerated) {
        // Cleared before UpdateState, which chooses the panel from it.
        isAccelerated = false;
        UpdateState();
        eng::Time::SetTimeScale(1);
    }
    ShowButton(false);
}

void TimeScaleManager::OnUpdate() {
    // Unscaled time runs on during a pause, so the zero scaled delta is what stops the countdown
    // then.
    if (!isAccelerated || !isGameStarted || eng::Time::DeltaTime() == 0) return;
    // Unscaled, so a real second at double speed costs one second of bonus, not two.
    elapsedTime += eng::Time::UnscaledDeltaTime();
    if (elapsedTime >= 1) {
        elapsedTime = 0;
        UpdateTimer();
    }
}

void TimeScaleManager::UpdateTimer() {
    bonusTimer -= eng::TimeSpan::FromSeconds(1);
    // The balance can step past zero when it held a fraction of a second, so every check treats
    // zero and below alike as used up.
    if (isAccelerated && bonusTimer <= eng::TimeSpan::Zero()) {
        isAccelerated = false;
        UpdateState();
        eng::Time::SetTimeScale(1);
        return;
    }
    // Shown after the subtraction: from 300 seconds the first tick shows "04:59".
    if (eng::Text* t = timerText.Get()) t->SetText(MinutesSeconds(bonusTimer));
}
