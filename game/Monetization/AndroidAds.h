// The back end the game builds: drives the ads library, keeping one rewarded and one interstitial
// ad loaded. The ad-unit ids are settings ("ads_rewarded_unit_id", "ads_interstitial_unit_id"),
// never logged.
#pragma once
#include <memory>
#include <string>

#include "engine/ads/MobileAds.h"
#include "game/Monetization/AAds.h"

class AndroidAds : public AAds {
public:
    AndroidAds(std::string rewardedAdUnitId, std::string interstitialAdUnitId);
    ~AndroidAds() override;

    void Init() override;
    void ShowInterstitial(AdCallback onSuccess, AdCallback onFail) override;
    void ShowRewarded(AdCallback onSuccess, AdCallback onClose, AdCallback onFail) override;

    void LoadRewardedAd();
    void LoadInterstitialAd();
    bool HasRewardedAd() const { return rewardedAd != nullptr; }

private:
    std::shared_ptr<eng::ads::RewardedAd> rewardedAd;
    std::string rewardedAdUnitId;
    std::shared_ptr<eng::ads::InterstitialAd> interstitialAd;
    std::string interstitialAdUnitId;
    std::string rewardedId;
    std::string interstitialId;
    AdCallback onRewardedSuccess, onRewardedClose, onRewardedFail;
    AdCallback onInterstitialSuccess, onInterstitialFail;
    bool rewardGranted = false;
    // Answers of the library can arrive after this back end is gone.
    std::shared_ptr<AndroidAds*> alive;
};
