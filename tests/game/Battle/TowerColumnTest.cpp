// The tower column and its buttons in the real game scene: building up to five towers stacked one
// collider height apart, swapping by dragging, selling on the trash area, buying, upgrading and
// promoting a hero with the prices and texts the buttons show, and the loss at the last fall.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/BattleGame.h"

namespace {

// Each test gets its own Game with an empty data directory and the same seed, so no test sees
// another's towers, gold or save. The assertion in SetUp keeps a test's body from running when the
// scene did not start, as the manager pointers it uses would then be null.
class TowerColumn : public ::testing::Test {
protected:
    battle::Game game{"column", 5};
    void SetUp() override { ASSERT_TRUE(game.Ready()); }

    // Clearing first makes the balance exactly the given amount, whatever the profile or earlier
    // purchases left.
    void SetGold(int gold) {
        game.Player()->ClearResources("gold");
        game.Player()->AddResources("gold", gold);
    }
    TowerItem* At(int position) const { return game.Column()->GetTower(position); }
    std::string TextOf(eng::GameObject& root, const std::string& name) const {
        for (eng::Text* t : game.Under<eng::Text>(root))
            if (t->GetGameObject().Name() == name) return t->GetText();
        return "<none>";
    }
    // Callers that act after an upgrade or promotion ask again instead of keeping the pointer.
    TowerUpgradeButton* UpgradeButtonOf(TowerItem* t) const {
        auto buttons = game.Under<TowerUpgradeButton>(t->GetGameObject());
        return buttons.empty() ? nullptr : buttons.front();
    }
};

}  // namespace

TEST_F(TowerColumn, BuildsUpToFiveStackedOneColliderHeightApart) {
    ASSERT_EQ(game.Column()->Count(), 1);  // a fresh profile's "tower_0"
    SetGold(1000);
    // Six calls on top of the starting tower: four build at 100 gold each, 1000 - 400 = 600, and
    // the rest meet the limit of five.
    for (int i = 0; i < 6; ++i) game.Column()->BuildTower();
    ASSERT_EQ(game.Column()->Count(), 5);
    EXPECT_EQ(game.Gold(), 600);  // the refused sixth took nothing
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        TowerItem* t = At(i);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Data()->id, "tower_" + std::to_string(i));
        EXPECT_NEAR(t->GetTransform().Position().x, -5.6f, 1e-4f);
        // Position 0 sits at y -2.0 and each higher one 1.2 further up, so position 4 is at 2.8.
        EXPECT_NEAR(t->GetTransform().Position().y, -2.0f + 1.2f * static_cast<float>(i), 1e-4f);
    }
    EXPECT_EQ(game.Save()->Player()->Towers.size(), 5u);
    // Both build buttons show their maximum and cannot be pressed.
    eng::GameObject* build = game.World().Find("UI/Hud/BuildButton");
    EXPECT_TRUE(game.World().Find("UI/Hud/BuildButton/MaxPanel")->ActiveSelf());
    EXPECT_FALSE(build->GetComponent<eng::Button>()->Interactable());
}

TEST_F(TowerColumn, DragOntoTheTowerAboveSwapsAndOntoTheTrashSells) {
    SetGold(400);
    game.Column()->BuildTower();
    game.Column()->BuildTower();
    // The script finds its objects by path, so each tower to be dragged needs a name of its own.
    At(0)->GetGameObject().SetName("Bottom");
    At(1)->GetGameObject().SetName("Middle");
    TowerItem* bottom = At(0);
    TowerItem* middle = At(1);
    // A negative DY drags upwards; 120 canvas units match the 1.2 world units between two slots.
    game.Script("drag Battlefield/Towers/Bottom 0 -120\nwait 0.5\n");
    game.Run(1.0);
    EXPECT_EQ(bottom->TowerPosition(), 1);
    EXPECT_EQ(middle->TowerPosition(), 0);
    // The saved record must follow the swap as well as the object in the scene.
    EXPECT_EQ(bottom->Data()->positionId, 1);
    EXPECT_NEAR(middle->GetTransform().Position().y, -2.0f, 1e-4f);
    EXPECT_NEAR(bottom->GetTransform().Position().y, -0.8f, 1e-4f);
    EXPECT_FALSE(game.World().Find("UI/Hud/Trash")->ActiveSelf());

    // The trash area's centre on the canvas is (490, 110); the top tower's is (80, 320).
    int before = game.Gold();
    // Read before the sale, while the tower still exists; with no hero on it, its value is the 100
    // it cost.
    int value = At(2)->GetValue();
    At(2)->GetGameObject().SetName("Top");
    // From (80, 320), the offset (410, -210) ends at (490, 110), the trash area's centre.
    game.Script("drag Battlefield/Towers/Top 410 -210\nwait 0.5\n");
    game.Run(1.0);
    EXPECT_EQ(game.Column()->Count(), 2);
    EXPECT_EQ(game.Gold(), before + value);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(game.Save()->Player()->Towers.size(), 2u);
    // The positions left after a sale must run from 0 without a gap.
    for (int i = 0; i < 2; ++i) EXPECT_NE(At(i), nullptr);
}

TEST_F(TowerColumn, BuyUpgradeAndPromoteWithThePricesTheButtonsShow) {
    TowerItem* tower = At(0);
    auto buyButtons = game.Under<TowerBuyButton>(tower->GetGameObject());
    ASSERT_EQ(buyButtons.size(), 3u);
    std::vector<std::string> prices;
    for (TowerBuyButton* b : buyButtons) prices.push_back(TextOf(b->GetGameObject(), "Price"));
    EXPECT_EQ(prices, (std::vector<std::string>{"110", "150", "100"}));
    // One coin short of the 150 asked by the button at index 1, yet enough for 110 and 100.
    SetGold(149);  // the mage's plate greys out, the others stay white
    EXPECT_EQ(game.World().Find("Battlefield/Towers/Tower/Canvas/Shop/BuyButtons")->GetTransform().Children().size(), 3u);
    auto plate = [&](int i) {
        for (eng::Image* image : game.Under<eng::Image>(buyButtons[i]->GetGameObject()))
            if (image->GetGameObject().Name() == "PricePlate") return image->GetColor();
        return eng::Color{};
    };
    EXPECT_FLOAT_EQ(plate(1).r, 0.4f);
    EXPECT_FLOAT_EQ(plate(0).r, 1.0f);

    buyButtons[0]->OnBuyButton();  // melee_1
    ASSERT_NE(tower->GetHero(), nullptr);
    EXPECT_EQ(tower->GetHero()->ID(), "melee_1");
    // 149 - 110 = 39.
    EXPECT_EQ(game.Gold(), 39);
    EXPECT_EQ(tower->Health()->Max(), 200);
    TowerUpgradeButton* upgrade = UpgradeButtonOf(tower);
    ASSERT_NE(upgrade, nullptr);
    eng::GameObject& face = upgrade->GetGameObject();
    EXPECT_EQ(TextOf(face, "Price"), "55");
    EXPECT_EQ(TextOf(face, "Health"), "200");
    EXPECT_EQ(TextOf(face, "Damage"), "14");
    EXPECT_EQ(TextOf(face, "Cooldown"), "1.11");
    EXPECT_EQ(TextOf(face, "Level").back(), '1');

    // Four upgrades: 55 + 85 + 125 + 175; then the promotion at 280.
    SetGold(440 + 280);
    for (int i = 0; i < 4; ++i) UpgradeButtonOf(tower)->OnUpgradeButton();
    EXPECT_EQ(game.Gold(), 280);
    EXPECT_EQ(tower->Health()->Max(), 420);
    EXPECT_EQ(TextOf(UpgradeButtonOf(tower)->GetGameObject(), "Price"), "280");
    UpgradeButtonOf(tower)->OnUpgradeButton();
    game.Run(0.1);
    ASSERT_NE(tower->GetHero(), nullptr);
    EXPECT_EQ(tower->GetHero()->ID(), "melee_2");
    // The stage counts within the current hero, so a promotion starts it again at 0.
    EXPECT_EQ(tower->Data()->hero->stage, 0);
    EXPECT_EQ(tower->Health()->Max(), 500);
    EXPECT_EQ(game.Gold(), 0);
    // The sale value is everything paid: tower 100, hero 110, stages 440, promotion 280.
    EXPECT_EQ(tower->GetValue(), 930);
    EXPECT_EQ(TextOf(UpgradeButtonOf(tower)->GetGameObject(), "Price"), "120");
}

// No hero is bought, so the lone starting tower falls and the level is lost well before a win.
TEST_F(TowerColumn, TheLastFallLosesOnceAndTheRestartBringsTheTowerBack) {
    int ends = 0;
    // Counts the calls, since the flag in Game's own listener would look the same after a second
    // one.
    game.Level()->onEnd.AddListener([&](bool) { ++ends; });
    battle::Result r = game.Play(300);
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.won);
    // Five more seconds give a repeated end the chance to show up.
    game.Run(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(game.Column()->Count(), 0);
    EXPECT_EQ(game.Save()->Player()->Towers.size(), 1u);  // the fallen tower's record stays
    game.Manager()->Restart();
    game.Run(2);
    EXPECT_EQ(game.Column()->Count(), 1);
    EXPECT_EQ(game.AliveEnemies(), 0);
    EXPECT_FALSE(game.World().Find("Battlefield/Wall")->GetComponent<eng::BoxCollider2D>()->Enabled());
}

TEST_F(TowerColumn, EveryKillIsBookedAndItsGoldLandsInTheLevelCoins) {
    game.SpendLikeABot();
    // Taken after the spending and before the battle, so the difference at the end is only what
    // the battle brought in.
    int gold = game.Gold();
    int deaths = 0;
    game.Enemies()->onDie.AddListener([&](AEnemy*) { ++deaths; });
    battle::Result r = game.Play(300);
    // A battle cut off at 300 game seconds also fails here, because won stays false until the
    // level reports its end.
    ASSERT_TRUE(r.won);
    EXPECT_GT(game.Enemies()->SpawnedCount(), 0);
    // Spawned, killed, announced and booked must all agree, so an enemy lost without a kill, or
    // one counted twice, breaks one of these equalities.
    EXPECT_EQ(game.Enemies()->KilledCount(), game.Enemies()->SpawnedCount());
    EXPECT_EQ(deaths, game.Enemies()->KilledCount());
    EXPECT_EQ(game.Level()->Enemies(), deaths);
    game.Run(1.0);  // the last kill's gold is still flying for 0.8 s
    EXPECT_GT(game.Level()->Coins(), 0);
    EXPECT_EQ(game.Gold() - gold, game.Level()->Coins());
}
