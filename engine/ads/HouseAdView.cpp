/*
 * Runs one showing of a full-screen ad, from the moment the view is created until its game object
 * is destroyed. Begin takes over the ad and the reward callback, fills in a card and starts the
 * countdown; OnUpdate then counts down until time runs out, and Close can cut that short. Each of
 * these ends goes through End, which posts exactly one closed or failed report. Reports hold their
 * own shared pointer to the ad, because they run after this view has asked to be destroyed.
 */
#include "engine/ads/HouseAdView.h"

#include <cmath>

#include "engine/ads/HouseAdCards.h"
#include "engine/content/Assets.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

SWARM_COMPONENT_AS(eng::ads::HouseAdView, HouseAdView);

namespace eng::ads {

namespace {

// Shared by all views, so successive ads step through the cards: with 3 cards the picks are 0, 1,
// 2, then 0 again.
int& CardCursor() {
    static int cursor = 0;
    return cursor;
}

}  // namespace

// A part left unset is tolerated, since each use tests Get() first; without a close button the
// countdown still ends the ad.
void HouseAdView::Visit(Fields& f) {
    f.Field("cardImage", cardImage);
    f.Field("titleText", titleText);
    f.Field("bodyText", bodyText);
    f.Field("countdownText", countdownText);
    f.Field("closeButton", closeButton);
}

void HouseAdView::Begin(std::shared_ptr<FullScreenAd> shownAd, bool isRewarded, std::function<void(Reward)> reward) {
    ad = std::move(shownAd);
    rewarded = isRewarded;
    onReward = std::move(reward);
    remaining = MobileAds::CountdownSeconds();
    breakOff = MobileAds::Setting("ads_simulate") == "break_off";
    if (Button* b = closeButton.Get()) b->onClick.AddListener([this] { Close(); }, this);
    ShowCard();
    // Leaves before the revenue report is posted, so a showing that fails here reports no payment.
    if (MobileAds::Setting("ads_simulate") == "show_error") {
        End(true, "the ad could not be displayed");
        return;
    }
    // Revenue is reported as the ad is displayed.
    std::shared_ptr<FullScreenAd> paid = ad;
    MobileAds::Post([paid] { paid->onAdPaid.Invoke(AdValue{}); });
}

void HouseAdView::ShowCard() {
    LoadContext context(HouseAdCards::kFile);
    std::vector<HouseAdCard> cards = HouseAdCards::Read(context);
    context.LogErrors();
    // The view stays open without a card, and the countdown, reward and closing work as usual.
    if (cards.empty()) {
        Log::Error("ads: content/ads/house_ads.json has no card to show; the ad shows a plain panel");
        return;
    }
    const HouseAdCard& card = cards[static_cast<size_t>(CardCursor()++) % cards.size()];
    const std::string& language = MobileAds::Language();
    if (Text* t = titleText.Get()) t->SetText(HouseAdCards::Text(card.title, language));
    if (Text* t = bodyText.Get()) t->SetText(HouseAdCards::Text(card.body, language));
    if (Image* i = cardImage.Get()) i->SetSprite(card.sprite);
}

void HouseAdView::OnUpdate() {
    if (ended) return;
    // Real time: the game stands still (time scale 0) while an ad shows.
    double dt = Time::UnscaledDeltaTime();
    remaining -= dt;
    shownFor += dt;
    // Tested before the countdown, so a frame that passes both limits reports the failure and
    // grants nothing.
    if (breakOff && shownFor >= 1.0) {
        End(true, "the ad broke off");
        return;
    }
    // Rounds up, so 4.2 seconds left shows 5, and 0 appears only once the time has run out.
    int second = static_cast<int>(std::ceil(std::max(0.0, remaining)));
    if (second != lastShownSecond) {
        lastShownSecond = second;
        if (Text* t = countdownText.Get()) t->SetText(std::to_string(second));
    }
    if (remaining <= 0) {
        // Called directly while the closed report is only posted, so the game gets its reward
        // before it hears that the ad closed.
        if (rewarded && onReward) onReward(Reward{});
        onReward = nullptr;
        End(false);
    }
}

void HouseAdView::Close() {
    if (ended) return;
    End(false);
}

// Clears the showing flag before the report is posted, so a closed or failed handler already sees
// IsShowing() as false.
void HouseAdView::End(bool failed, const std::string& why) {
    ended = true;
    MobileAds::Finished();
    std::shared_ptr<FullScreenAd> done = ad;
    if (failed)
        MobileAds::Post([done, why] { done->onAdFullScreenContentFailed.Invoke(AdError{6, why}); });
    else
        MobileAds::Post([done] { done->onAdFullScreenContentClosed.Invoke(); });
    GetWorld().Destroy(GetGameObject());
}

}  // namespace eng::ads
