/*
 * Turns the events of the ads library into the callbacks of the current show. Each load stores the
 * ad it receives and attaches listeners to it; each show puts its callbacks into fields, which the
 * listeners read when they run, not when they are attached. Once a shown ad is over, the next one
 * is requested. Library callbacks hold only a weak reference to the shared token and do nothing
 * once this object is gone.
 */
#include "game/Monetization/AndroidAds.h"

#include "engine/core/Log.h"

namespace {
void Call(const AdCallback& fn) {
    if (fn) fn();
}
}  // namespace

AndroidAds::AndroidAds(std::string rewarded, std::string interstitial)
    : rewardedAdUnitId(std::move(rewarded)), interstitialAdUnitId(std::move(interstitial)),
      alive(std::make_shared<AndroidAds*>(this)) {}

// A callback may hold its own lock on the token, so the pointer inside is cleared too; that is why
// callbacks test both the lock and the pointer.
AndroidAds::~AndroidAds() { *alive = nullptr; }

void AndroidAds::Init() {
    // The load methods read these copies, so they are set before the library's answer starts the
    // first loads.
    rewardedId = rewardedAdUnitId;
    interstitialId = interstitialAdUnitId;
    std::weak_ptr<AndroidAds*> self = alive;
    eng::ads::MobileAds::Initialize([self] {
        auto s = self.lock();
        if (!s || !*s) return;
        (*s)->LoadRewardedAd();
        (*s)->LoadInterstitialAd();
    });
}

void AndroidAds::LoadRewardedAd() {
    // The old ad is given up before the request, so HasRewardedAd() is false until a new one
    // arrives.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd = nullptr;
    }
    std::weak_ptr<AndroidAds*> self = alive;
    eng::ads::RewardedAd::Load(rewardedId, [self](std::shared_ptr<eng::ads::RewardedAd> ad, std::optional<eng::ads::AdError> error) {
        auto s = self.lock();
        if (!s || !*s) return;
        AndroidAds& ads = **s;
        if (error || !ad) {
            eng::Log::Error("ads: the rewarded ad did not load: " + (error ? error->message : std::string("no ad")));
            return;
        }
        ads.rewardedAd = ad;
        // The listeners capture only the weak token and not the ad, so the ad does not keep itself
        // alive through them.
        ad->onAdFullScreenContentFailed.AddListener([self](eng::ads::AdError e) {
            auto s2 = self.lock();
            if (!s2 || !*s2) return;
            eng::Log::Error("ads: the rewarded ad failed on screen: " + e.message);
            Call((*s2)->onRewardedFail);
            (*s2)->LoadRewardedAd();
        });
        ad->onAdFullScreenContentClosed.AddListener([self] {
            auto s2 = self.lock();
            if (!s2 || !*s2) return;
            AndroidAds& a = **s2;
            // A close after the reward was granted calls nothing: the reward handler closed it.
            if (a.rewardGranted) return;
            Call(a.onRewardedClose);
            a.LoadRewardedAd();
        });
    });
}

void AndroidAds::ShowRewarded(AdCallback onSuccess, AdCallback onClose, AdCallback onFail) {
    if (rewardedAd && rewardedAd->CanShowAd()) {
        onRewardedSuccess = std::move(onSuccess);
        onRewardedClose = std::move(onClose);
        onRewardedFail = std::move(onFail);
        // The flag belongs to one show; left over from an earlier reward, it would silence the
        // close of this one.
        rewardGranted = false;
        std::weak_ptr<AndroidAds*> self = alive;
        rewardedAd->Show([self](eng::ads::Reward) {
            auto s = self.lock();
            if (!s || !*s) return;
            AndroidAds& a = **s;
            // Set before the callbacks run, so that a close event arriving from here on does not
            // call onRewardedClose a second time.
            a.rewardGranted = true;
            Call(a.onRewardedSuccess);
            Call(a.onRewardedClose);
            a.LoadRewardedAd();
        });
        return;
    }
    // A failed load is not retried by its own answer, so a show that finds no usable ad asks for a
    // new one.
    LoadRewardedAd();
    Call(onFail);
}

void AndroidAds::LoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd = nullptr;
    }
    std::weak_ptr<AndroidAds*> self = alive;
    eng::ads::InterstitialAd::Load(interstitialId, [self](std::shared_ptr<eng::ads::InterstitialAd> ad,
                                                          std::optional<eng::ads::AdError> error) {
        auto s = self.lock();
        if (!s || !*s) return;
        if (error || !ad) {
            eng::Log::Error("ads: the interstitial ad did not load: " + (error ? error->message : std::string("no ad")));
            return;
        }
        (*s)->interstitialAd = ad;
        // Success hangs on the paid event, so starting the show does not report it yet.
        ad->onAdPaid.AddListener([self](eng::ads::AdValue) {
            if (auto s2 = self.lock(); s2 && *s2) Call((*s2)->onInterstitialSuccess);
        });
        auto failAndReload = [self] {
            auto s2 = self.lock();
            if (!s2 || !*s2) return;
            Call((*s2)->onInterstitialFail);
            (*s2)->LoadInterstitialAd();
        };
        ad->onAdFullScreenContentClosed.AddListener(failAndReload);
        ad->onAdFullScreenContentFailed.AddListener([failAndReload](eng::ads::AdError) { failAndReload(); });
    });
}

void AndroidAds::ShowInterstitial(AdCallback onSuccess, AdCallback onFail) {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        onInterstitialSuccess = std::move(onSuccess);
        onInterstitialFail = std::move(onFail);
        interstitialAd->Show();
        return;
    }
    Call(onFail);
}
