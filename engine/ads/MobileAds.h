// The ads library on the desktop: the calls and callbacks a mobile ads library gives a game —
// initialisation with a completion report, rewarded and interstitial ads loaded by ad-unit id and
// answered later with an ad or a load error, a can-show test, a full-screen showing with reward,
// revenue, closed and failed reports. What it shows is a house ad authored in content (cards
// about the game itself) drawn above everything, with a countdown in real time: a rewarded ad
// grants its reward when the countdown ends; a close before that ends it without a reward.
// Every callback is delivered on the main thread, from the frame loop (AdsSystem).
//
// Settings (the settings overlay): "ads_simulate" = "" | "load_error" | "no_fill" | "show_error"
// | "break_off" drives the failure paths; "ads_countdown_seconds" (default 5).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace eng {
class World;
}

namespace eng::ads {

struct AdError {
    int code = 0;
    std::string message;
};
struct Reward {
    std::string type = "reward";
    int amount = 1;
};
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

class HouseAdView;

// What every full-screen ad reports while and after it shows.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    Event<AdValue> onAdPaid;
    Event<> onAdFullScreenContentClosed;
    Event<AdError> onAdFullScreenContentFailed;

    // Loaded, not yet shown, not destroyed.
    bool CanShowAd() const { return !shown && !destroyed; }
    void Destroy() { destroyed = true; }
    const std::string& AdUnitId() const { return adUnitId; }

protected:
    friend class MobileAds;
    friend class HouseAdView;
    bool Begin(bool rewarded, std::function<void(Reward)> onReward);
    std::string adUnitId;
    bool shown = false;
    bool destroyed = false;
};

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(const std::string& adUnitId, LoadCallback callback);
    void Show(std::function<void(Reward)> onUserEarnedReward);
};

class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& adUnitId, LoadCallback callback);
    void Show();
};

class MobileAds {
public:
    // Completes a few frames later; calls before that are queued behind it.
    static void Initialize(std::function<void()> onComplete);
    static bool IsInitialized();
    // Language of the house-ad texts ("en", "ru-RU", "tr-TR").
    static void SetLanguage(std::string code);
    static const std::string& Language();
    // Whether a full-screen ad is on screen now.
    static bool IsShowing();
    // Delivers what is due; called once per frame by AdsSystem.
    static void Pump(World& world);
    // Forgets everything (tests, and a new world).
    static void Reset();

    // Runs `fn` from the frame loop `frames` frames from now.
    static void Post(std::function<void()> fn, int frames = 1);
    static std::string Setting(const std::string& key, const std::string& fallback = "");
    static double CountdownSeconds();

private:
    friend class FullScreenAd;
    friend class HouseAdView;
    static void Open(std::shared_ptr<FullScreenAd> ad, bool rewarded, std::function<void(Reward)> onReward);
    static void Finished();
};

}  // namespace eng::ads
