// The full-screen house ad on screen: one card (picture, title, text in the player's language)
// from content/ads/house_ads.json, a countdown in real time and a close button. A rewarded ad
// grants its reward when the countdown ends and then closes; a close before that ends it without
// a reward. With "ads_simulate" = "break_off" the showing fails one second in.
#pragma once
#include <functional>
#include <memory>

#include "engine/ads/MobileAds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace eng::ads {

class HouseAdView : public Component {
public:
    void Visit(Fields& f) override;
    void OnUpdate() override;

    void Begin(std::shared_ptr<FullScreenAd> ad, bool rewarded, std::function<void(Reward)> onReward);
    // The close button.
    void Close();
    double Remaining() const { return remaining; }

private:
    void ShowCard();
    void End(bool failed, const std::string& why = "");

    Ref<Image> cardImage;
    Ref<Text> titleText;
    Ref<Text> bodyText;
    Ref<Text> countdownText;
    Ref<Button> closeButton;

    std::shared_ptr<FullScreenAd> ad;
    std::function<void(Reward)> onReward;
    bool rewarded = false;
    bool ended = false;
    bool breakOff = false;
    double remaining = 0;
    double shownFor = 0;
    int lastShownSecond = -1;
};

}  // namespace eng::ads
