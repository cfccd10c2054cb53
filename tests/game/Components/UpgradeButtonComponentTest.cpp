// The price button: clickable iff the profile holds at least the price and the purchase is not at
// its maximum, kept up to date by the profile's changes of its own currency only; its price and
// maximum panels; a click only raises onClick.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Components/UpgradeButtonComponent.h"
#include "game/UI/FlyResourcesFixture.h"

namespace {

class UpgradeButtonTest : public ProfileWorld {
protected:
    UpgradeButtonComponent* Make(bool withMaxPanel = true) {
        eng::Json upgrade = {{"type", "UpgradeButtonComponent"},
                             {"priceText", "Buy/Price/Text"},
                             {"upgradeButton", "Buy"},
                             {"pricePanel", "Buy/Price"}};
        if (withMaxPanel) upgrade["maxPanel"] = "Buy/Max";
        eng::Json scene = {{"objects",
                            {{{"name", "Buy"},
                              {"components", {{{"type", "Button"}}, upgrade}},
                              {"children",
                               {{{"name", "Price"}, {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}},
                                {{"name", "Max"}}}}}}}};
        EXPECT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "test"));
        button = world.Find("Buy")->GetComponent<eng::Button>();
        return world.Find("Buy")->GetComponent<UpgradeButtonComponent>();
    }

    eng::Button* button = nullptr;
};

TEST_F(UpgradeButtonTest, ClickableOnlyWithEnoughOfItsCurrencyAndBelowMaximum) {
    UpgradeButtonComponent* upgrade = Make();
    upgrade->Init("gold");
    struct Case {
        int gold;
        bool isMax;
        bool clickable;
    } cases[] = {{100, false, true}, {99, false, false}, {1000, false, true}, {0, false, false},
                 {1000, true, false}, {100, true, false}};
    for (const Case& c : cases) {
        SetCount("gold", c.gold);
        upgrade->UpdateButton(c.isMax, 100);
        EXPECT_EQ(button->Interactable(), c.clickable) << c.gold << " " << c.isMax;
    }

    // The profile's changes of gold re-evaluate it; other resources are not looked at.
    upgrade->UpdateButton(false, 100);
    SetCount("gold", 150);
    EXPECT_TRUE(button->Interactable());
    player.RemoveResources("gold", 60);
    EXPECT_FALSE(button->Interactable());
    button->SetInteractable(true);
    SetCount("manna", 7);
    EXPECT_TRUE(button->Interactable());
    SetCount("Gold", 7);  // keys are case-sensitive
    EXPECT_TRUE(button->Interactable());
}

TEST_F(UpgradeButtonTest, PriceAndPanels) {
    for (bool withMaxPanel : {true, false}) {
        UpgradeButtonComponent* upgrade = Make(withMaxPanel);
        upgrade->Init("gold");
        eng::GameObject* price = world.Find("Buy/Price");
        eng::GameObject* max = world.Find("Buy/Max");
        upgrade->UpdateButton(false, 1250);
        EXPECT_EQ(world.Find("Buy/Price/Text")->GetComponent<eng::Text>()->GetText(), "1250");
        EXPECT_TRUE(price->ActiveSelf());
        EXPECT_EQ(max->ActiveSelf(), !withMaxPanel);  // shown iff at maximum, when it is set
        upgrade->UpdateButton(true, 1250);
        EXPECT_FALSE(price->ActiveSelf());
        EXPECT_TRUE(max->ActiveSelf());
        upgrade->UpdateButton(false, 40);
        EXPECT_EQ(max->ActiveSelf(), !withMaxPanel);
        world.Destroy(*world.Find("Buy"));
        world.StepFrames(1);
    }
}

TEST_F(UpgradeButtonTest, ClickRaisesOnClickAndBuysNothing) {
    UpgradeButtonComponent* upgrade = Make();
    upgrade->Init("gold");
    int clicks = 0;
    upgrade->onClick.AddListener([&] { ++clicks; });
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(player.GetResourceCount("gold"), 250);
}

}  // namespace
