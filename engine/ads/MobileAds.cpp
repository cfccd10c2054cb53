/*
 * Simulates an ads library with a queue of callbacks counted in frames. Load and Initialize post
 * their answers to that queue and Pump runs them when due, so a caller gets its answer after its
 * own call has returned. Showing an ad goes from Show through FullScreenAd::Begin to
 * MobileAds::Open, which builds the view from a template; the view calls Finished when it ends.
 * All of this shares one State without a lock, so calls must come from the thread that pumps.
 */
#include "engine/ads/MobileAds.h"

#include <deque>
#include <utility>

#include "engine/ads/HouseAdView.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"

namespace eng::ads {

namespace {

// `frames` counts the pumps left: 3 runs on the third pump after posting, and both 1 and 0 run on
// the next.
struct Posted {
    int frames;
    std::function<void()> fn;
};

struct State {
    bool initializing = false;
    bool initialized = false;
    std::string language = "en";
    std::deque<Posted> posted;
    bool showing = false;
};

State& S() {
    static State state;
    return state;
}

// An empty id fails whatever the simulation setting says. Values meant for the showing, such as
// "show_error", let the load succeed.
std::optional<AdError> LoadOutcome(const std::string& adUnitId) {
    if (adUnitId.empty()) return AdError{1, "the ad-unit id is empty"};
    std::string simulate = MobileAds::Setting("ads_simulate");
    if (simulate == "load_error") return AdError{2, "the ad request failed"};
    if (simulate == "no_fill") return AdError{3, "no ad to show"};
    return std::nullopt;
}

}  // namespace

// The ad must be owned by a shared_ptr, or shared_from_this throws. An ad is used up by its first
// attempt: `shown` is set before Open, even if Open then fails to display it.
bool FullScreenAd::Begin(bool rewarded, std::function<void(Reward)> onReward) {
    if (!CanShowAd()) {
        auto self = shared_from_this();
        MobileAds::Post([self] { self->onAdFullScreenContentFailed.Invoke(AdError{4, "the ad was already shown"}); });
        return false;
    }
    shown = true;
    MobileAds::Open(shared_from_this(), rewarded, std::move(onReward));
    return true;
}

void RewardedAd::Load(const std::string& adUnitId, LoadCallback callback) {
    // The outcome is decided when the posted call runs, so a setting changed in the frames between
    // still counts.
    MobileAds::Post([adUnitId, callback = std::move(callback)] {
        if (std::optional<AdError> error = LoadOutcome(adUnitId)) return callback(nullptr, error);
        auto ad = std::make_shared<RewardedAd>();
        ad->adUnitId = adUnitId;
        // The callback receives the only lasting reference; an ad it does not keep is freed when
        // it returns.
        callback(ad, std::nullopt);
    }, 3);
}

void RewardedAd::Show(std::function<void(Reward)> onUserEarnedReward) { Begin(true, std::move(onUserEarnedReward)); }

void InterstitialAd::Load(const std::string& adUnitId, LoadCallback callback) {
    MobileAds::Post([adUnitId, callback = std::move(callback)] {
        if (std::optional<AdError> error = LoadOutcome(adUnitId)) return callback(nullptr, error);
        auto ad = std::make_shared<InterstitialAd>();
        ad->adUnitId = adUnitId;
        callback(ad, std::nullopt);
    }, 3);
}

void InterstitialAd::Show() { Begin(false, nullptr); }

void MobileAds::Initialize(std::function<void()> onComplete) {
    State& s = S();
    if (s.initialized || s.initializing) {
        if (onComplete) Post(std::move(onComplete));
        return;
    }
    s.initializing = true;
    Post([onComplete = std::move(onComplete)] {
        // The flags change first, so the completion callback already sees IsInitialized() as true.
        S().initializing = false;
        S().initialized = true;
        if (onComplete) onComplete();
    }, 3);
}

bool MobileAds::IsInitialized() { return S().initialized; }
void MobileAds::SetLanguage(std::string code) { S().language = std::move(code); }
const std::string& MobileAds::Language() { return S().language; }
bool MobileAds::IsShowing() { return S().showing; }

void MobileAds::Post(std::function<void()> fn, int frames) { S().posted.push_back({frames, std::move(fn)}); }

void MobileAds::Pump(World&) {
    State& s = S();
    // Only what was due before this pump runs now; callbacks that post again wait a frame.
    size_t count = s.posted.size();
    // The emptiness test matters because a callback may call Reset, which clears the queue in the
    // middle of this loop.
    for (size_t i = 0; i < count && !s.posted.empty(); ++i) {
        // Taken out of the queue before it runs, so the callback can post or reset without
        // destroying itself.
        Posted p = std::move(s.posted.front());
        s.posted.pop_front();
        if (--p.frames > 0) {
            s.posted.push_back(std::move(p));
            continue;
        }
        try {
            p.fn();
        } catch (...) {
            Log::Error("ads: a callback threw; it was stopped there");
        }
    }
}

// Callbacks still queued are dropped without being called, and the language returns to "en".
void MobileAds::Reset() { S() = State{}; }

std::string MobileAds::Setting(const std::string& key, const std::string& fallback) {
    Settings* settings = Locator<Settings>::Get();
    return settings ? settings->Get(key, fallback) : fallback;
}

double MobileAds::CountdownSeconds() {
    std::string text = Setting("ads_countdown_seconds", "5");
    try {
        // std::stod reads a leading number, so "10s" gives 10. Text without a number throws, and
        // "nan" fails the range test; both end at the default of 5.
        double v = std::stod(text);
        if (v >= 0.5 && v <= 60) return v;
    } catch (...) {
    }
    Log::Error("ads: \"ads_countdown_seconds\" must be a number from 0.5 to 60; 5 is used");
    return 5;
}

void MobileAds::Open(std::shared_ptr<FullScreenAd> ad, bool rewarded, std::function<void(Reward)> onReward) {
    World* world = World::Current();
    std::shared_ptr<Prefab> view = Assets::LoadPrefab("templates/ads/house_ad.json");
    GameObject* made = world && view ? SceneLoader::Instantiate(*view) : nullptr;
    HouseAdView* viewComponent = made ? made->GetComponent<HouseAdView>() : nullptr;
    if (!viewComponent) {
        // A template without the view component has already been instantiated, so it is removed
        // again.
        if (made) world->Destroy(*made);
        Log::Error("ads: the house ad (templates/ads/house_ad.json) cannot be shown");
        Post([ad] { ad->onAdFullScreenContentFailed.Invoke(AdError{5, "the ad cannot be displayed"}); });
        return;
    }
    // Set before Begin, because Begin can end the ad at once and its Finished() must have the last
    // word.
    S().showing = true;
    viewComponent->Begin(std::move(ad), rewarded, std::move(onReward));
}

void MobileAds::Finished() { S().showing = false; }

}  // namespace eng::ads
