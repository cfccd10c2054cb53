/*
 * Runs one full-screen ad at a time over an ad back end. Init looks up the time and audio services
 * and gets the back end ready. Each show call then freezes time, stops the sound, keeps the
 * caller's callbacks in members and hands the back end lambdas that bring the game back and call
 * them. The two showing flags are checked together, so a request of either kind fails at once
 * while an ad is up, and each end is handled once. A request made before a back end exists also
 * goes straight to the fail callback.
 */
#include "game/Manager/MonetizationManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/Manager/AudioManager.h"
#include "engine/ads/MobileAds.h"
#include "game/Manager/LoadingStep.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/TimeScaleManager.h"
#include "game/Monetization/AndroidAds.h"

SWARM_COMPONENT(MonetizationManager);

namespace {
void Call(const AdCallback& fn) {
    if (fn) fn();
}
}  // namespace

void MonetizationManager::Visit(eng::Fields&) {}

eng::Routine MonetizationManager::Init(ProgressCallback progress) {
    timeManager = ServicesManager::Instance->Get<TimeScaleManager>();
    audioManager = ServicesManager::Instance->Get<AudioManager>();
    // A back end put in place before Init is kept, and the settings are then not read at all.
    if (!ads) {
        eng::Settings* settings = eng::Locator<eng::Settings>::Get();
        // Without a settings service both ids are empty strings: both errors are logged, yet the
        // back end is still created and initialised.
        std::string rewarded = settings ? settings->Get("ads_rewarded_unit_id") : std::string();
        std::string interstitial = settings ? settings->Get("ads_interstitial_unit_id") : std::string();
        if (rewarded.empty()) eng::Log::Error("ads: the setting \"ads_rewarded_unit_id\" is empty; rewarded ads cannot load");
        if (interstitial.empty())
            eng::Log::Error("ads: the setting \"ads_interstitial_unit_id\" is empty; interstitial ads cannot load");
        ads = std::make_unique<AndroidAds>(rewarded, interstitial);
    }
    ads->Init();
    progress(0, "monetization");
    co_await LoadingStepWait(progress, "monetization", false);
}

void MonetizationManager::SyncAdLanguage() {
    // The house ad speaks the player's language.
    LocalizationManager* localization = ServicesManager::Instance->Get<LocalizationManager>();
    // Default and a missing localization service both end up as "en".
    Language lang = localization ? localization->Lang() : Language::English;
    eng::ads::MobileAds::SetLanguage(lang == Language::Russian ? "ru-RU" : lang == Language::Turkey ? "tr-TR" : "en");
}

void MonetizationManager::Restore() {
    // The scale follows the acceleration state at this moment and is not remembered from before
    // the ad: 2 when accelerated, 1 otherwise or without a time service.
    eng::Time::SetTimeScale(timeManager && timeManager->IsAccelerated() ? 2.0f : 1.0f);
    if (audioManager) audioManager->ResumeAudio();
}

void MonetizationManager::ShowRewarded(AdCallback onSuccess, AdCallback onClose, AdCallback onFail) {
    // One showing at a time: a second request must not take over the first caller's callbacks.
    if (rewardedShowing || interstitialShowing || !ads) {
        Call(onFail);
        return;
    }
    SyncAdLanguage();
    eng::Time::SetTimeScale(0);
    onRewardedAdSuccess = std::move(onSuccess);
    onRewardedAdClose = std::move(onClose);
    onRewardedAdFail = std::move(onFail);
    if (audioManager) audioManager->StopAudio();
    // Raised before the back end is called, because the lambdas ignore an end reported while the
    // flag is down; a failure reported from inside the call would otherwise leave time stopped.
    rewardedShowing = true;
    ads->ShowRewarded([this] { Call(onRewardedAdSuccess); },
                      [this] {
                          if (!rewardedShowing) return;
                          rewardedShowing = false;
                          Restore();
                          // The flag is already down, so the callback may start another rewarded
                          // ad, which overwrites the member; moving it to a local first keeps the
                          // running callback alive.
                          AdCallback close = std::move(onRewardedAdClose);
                          Call(close);
                      },
                      [this] {
                          if (!rewardedShowing) return;
                          rewardedShowing = false;
                          Restore();
                          AdCallback fail = std::move(onRewardedAdFail);
                          Call(fail);
                      });
}

void MonetizationManager::ShowInterstitial(AdCallback onSuccess, AdCallback onFail) {
    if (rewardedShowing || interstitialShowing || !ads) {
        Call(onFail);
        return;
    }
    eng::Time::SetTimeScale(0);
    onInterstitialAdSuccess = std::move(onSuccess);
    onInterstitialAdFail = std::move(onFail);
    if (audioManager) audioManager->StopAudio();
    interstitialShowing = true;
    ads->ShowInterstitial(
        [this] {
            if (!interstitialShowing) return;
            interstitialShowing = false;
            // Time runs again before the callback, so a scale set by the callback itself is not
            // overwritten here.
            eng::Time::SetTimeScale(timeManager && timeManager->IsAccelerated() ? 2.0f : 1.0f);
            Call(onInterstitialAdSuccess);
            if (audioManager) audioManager->ResumeAudio();
        },
        [this] {
            if (!interstitialShowing) return;
            interstitialShowing = false;
            eng::Time::SetTimeScale(timeManager && timeManager->IsAccelerated() ? 2.0f : 1.0f);
            Call(onInterstitialAdFail);
            if (audioManager) audioManager->ResumeAudio();
        });
}
