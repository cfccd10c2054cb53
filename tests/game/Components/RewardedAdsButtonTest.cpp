// The rewarded-ad button: its text once start-up is done, the grant of a resource button, its
// events in order, hiding after a reward and staying visible after a failure.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/Manager/AdsFixture.h"

namespace {

// Presses a gold button and a plain one and checks the events, resources and visibility that
// follow. The class adds lookups by name under UI to AdsWorld. A typical test calls Start with ad
// settings, then Record to hook up the listeners, then Press, and steps frames until the ad is
// over. Each event is stored with the button's visibility at that moment, so one comparison covers
// both the order of events and the point of hiding.
class RewardButton : public AdsWorld {
protected:
    std::string AmountText(const char* button) {
        return world.Find(std::string("UI/") + button + "/Amount")->GetComponent<eng::Text>()->GetText();
    }
    bool Visible(const char* button) {
        const eng::CanvasGroup* group = world.Find(std::string("UI/") + button)->GetComponent<eng::CanvasGroup>();
        // Judged by the canvas group alone: a hidden button's object stays active, so its active
        // flag would say nothing.
        return group->Alpha() == 1 && group->Interactable();
    }
    void Press(const char* button) { world.Find(std::string("UI/") + button)->GetComponent<eng::Button>()->Click(); }
    // The button's events, with whether it was visible at that moment.
    std::vector<std::string> Record(RewardedAdsButton* button, const char* name) {
        std::vector<std::string>* out = &events;
        auto add = [this, out, name](const char* what) {
            // Everything is captured by value, because the listeners run long after Record and its
            // locals are gone.
            return [this, out, name, what] { out->push_back(std::string(what) + (Visible(name) ? " shown" : " hidden")); };
        };
        button->onSuccess.AddListener(add("success"));
        button->onClose.AddListener(add("close"));
        button->onFail.AddListener(add("fail"));
        // This copy is taken before any event has fired. The listeners go on filling the member,
        // which is what the tests compare.
        return events;
    }
    std::vector<std::string> events;
};

TEST_F(RewardButton, BeforeStartUpEndsAPressDoesNothingAndTheTextIsAuthored) {
    Start(WorkingAds(), 0, false);
    Press("GoldAd");
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(AmountText("GoldAd"), "authored");
    // Raising the event by hand ends start-up; the gold button's text changes during this call,
    // without a frame.
    game->onInit.Invoke();
    EXPECT_EQ(AmountText("GoldAd"), "+100");
    EXPECT_EQ(AmountText("PlainAd"), "authored");  // a non-resource button's text is its owner's
}

TEST_F(RewardButton, WatchedAdGrantsHidesThenCloses) {
    Start(WorkingAds());
    Record(goldButton, "GoldAd");
    int gold = player.GetResourceCount("gold");
    Press("GoldAd");
    ASSERT_TRUE(AdOnScreen());
    world.StepFrames(kCountdownFrames + 10);
    // The button is still shown when success is raised and already hidden at close, so the hiding
    // happens between the two.
    EXPECT_EQ(events, (std::vector<std::string>{"success shown", "close hidden"}));
    EXPECT_EQ(player.GetResourceCount("gold"), gold + 100);
    // Hidden until its owner shows it again; the object stays active and keeps its listeners.
    world.StepFrames(600);
    EXPECT_FALSE(Visible("GoldAd"));
    EXPECT_TRUE(world.Find("UI/GoldAd")->ActiveSelf());
    goldButton->SetActive(true);
    EXPECT_TRUE(Visible("GoldAd"));
}

TEST_F(RewardButton, NonResourceButtonGrantsNothingItself) {
    Start(WorkingAds());
    Record(plainButton, "PlainAd");
    int gold = player.GetResourceCount("gold");
    // The text grants nothing: it outlives the reward unchanged, and the gold count does not move.
    plainButton->SetText("+500");
    Press("PlainAd");
    world.StepFrames(kCountdownFrames + 10);
    EXPECT_EQ(events, (std::vector<std::string>{"success shown", "close hidden"}));
    EXPECT_EQ(player.GetResourceCount("gold"), gold);
    EXPECT_EQ(AmountText("PlainAd"), "+500");
}

TEST_F(RewardButton, ClosedEarlyOrNoAdLeavesItVisibleAndPressableAgain) {
    AdSettings values = WorkingAds();
    // Without this id no ad opens: each press fails at once, with no frame stepped, and the button
    // stays ready for the next press.
    values.erase("ads_rewarded_unit_id");
    Start(values);
    Record(goldButton, "GoldAd");
    int gold = player.GetResourceCount("gold");
    Press("GoldAd");
    Press("GoldAd");
    EXPECT_EQ(events, (std::vector<std::string>{"fail shown", "fail shown"}));
    EXPECT_EQ(player.GetResourceCount("gold"), gold);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(audio->IsStopped());
}

TEST_F(RewardButton, ClosedEarlyRaisesOnlyClose) {
    Start(WorkingAds());
    Record(goldButton, "GoldAd");
    Press("GoldAd");
    world.StepFrames(30);
    ASSERT_TRUE(CloseAd());
    world.StepFrames(5);
    // The ad was closed before the reward was earned, so there is neither success nor fail, and
    // the button is not hidden.
    EXPECT_EQ(events, std::vector<std::string>{"close shown"});
    EXPECT_TRUE(Visible("GoldAd"));
}

}  // namespace
