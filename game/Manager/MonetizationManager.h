// The ads service: shows full-screen ads through its back end, stopping game time and silencing
// the sound while one is on screen and restoring both when it ends (time scale 2 at double speed,
// else 1). Every rewarded showing ends exactly once, through close or fail; success (the reward
// was earned) always comes before close.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/Manager/IService.h"
#include "game/Monetization/AAds.h"

class TimeScaleManager;
class AudioManager;

class MonetizationManager : public eng::Component, public IService {
public:
    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;

    void ShowRewarded(AdCallback onSuccess, AdCallback onClose, AdCallback onFail);
    void ShowInterstitial(AdCallback onSuccess, AdCallback onFail);

    bool IsShowing() const { return rewardedShowing || interstitialShowing; }
    // Tests put another back end in place.
    void SetBackend(std::unique_ptr<AAds> backend) { ads = std::move(backend); }

private:
    void Restore();
    void SyncAdLanguage();

    std::unique_ptr<AAds> ads;
    AdCallback onInterstitialAdSuccess, onInterstitialAdFail;
    AdCallback onRewardedAdSuccess, onRewardedAdClose, onRewardedAdFail;
    TimeScaleManager* timeManager = nullptr;
    AudioManager* audioManager = nullptr;
    bool rewardedShowing = false;
    bool interstitialShowing = false;
};
