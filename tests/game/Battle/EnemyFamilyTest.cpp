// Each enemy family through real physics in the game scene, with the level's wall up: walkers
// cross the field to the wall and strike the bottom tower, pile up, jump and back off; ranged
// walkers stop at their range and shoot; fliers hover by the top tower; and every kind takes the
// next tower when its own falls. A kill leaves remains that play the death clip and vanish.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Battle/BattleGame.h"
#include "game/Enemy/EnemyRemains.h"
#include "game/Enemy/MeleeEnemy.h"

namespace {

class EnemyFamily : public ::testing::Test {
protected:
    battle::Game game{"family", 9};
    void SetUp() override {
        ASSERT_TRUE(game.Ready());
        game.World().Find("Battlefield/Wall")->GetComponent<eng::BoxCollider2D>()->SetEnabled(true);
    }
    AEnemy* Spawn(EnemyType type) {
        game.Enemies()->Spawn(type);
        return game.Enemies()->Enemies().back().Get();
    }
    void Towers(int count) {
        game.Player()->AddResources("gold", 100 * count);
        while (game.Column()->Count() < count) game.Column()->BuildTower();
    }
    TowerItem* At(int position) const { return game.Column()->GetTower(position); }
    static eng::Vec3 Where(AEnemy* e) { return e->GetTransform().Position(); }
};

}  // namespace

TEST_F(EnemyFamily, AWalkerCrossesTheFieldToTheWallAndStrikesTheBottomTower) {
    AEnemy* larva = Spawn(EnemyType::Larva);
    ASSERT_NE(larva, nullptr);
    EXPECT_NEAR(Where(larva).x, 7.2f, 1e-3f);
    game.Run(30);
    EXPECT_GT(Where(larva).x, -4.6f);  // stopped by the wall's face at -4.5
    EXPECT_LT(Where(larva).x, -3.9f);
    EXPECT_NEAR(Where(larva).y, -2.6f, 0.05f);  // on the ground
    EXPECT_EQ(larva->TargetTower(), &At(0)->GetTransform());
    EXPECT_LT(At(0)->Health()->CurrentHealth(), At(0)->Health()->Max());
}

TEST_F(EnemyFamily, WalkersPileUpJumpAndTheOneUnderneathBacksOff) {
    std::vector<AEnemy*> larvae;
    for (int i = 0; i < 8; ++i) {
        larvae.push_back(Spawn(EnemyType::Larva));
        game.Run(0.4);
    }
    float highest = -10;
    bool backedOff = false;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        game.Run(battle::Game::kFrame);
        for (AEnemy* e : larvae) {
            highest = std::max(highest, Where(e).y);
            backedOff = backedOff || static_cast<MeleeEnemy*>(e)->MoveBackTime() > 0;
        }
    }
    EXPECT_GT(highest, -2.6f + 0.3f);  // one stood on another
    EXPECT_TRUE(backedOff);
}

TEST_F(EnemyFamily, ARangedWalkerStopsAtItsRangeAndShoots) {
    AEnemy* scorpion = Spawn(EnemyType::Scorpion);
    game.Run(13);
    // 4.5 from the tower's centre at x -5.6, checked every 0.5 s at up to 0.9 m/s.
    EXPECT_LT(Where(scorpion).x, -1.1f + 0.01f);
    EXPECT_GT(Where(scorpion).x, -1.1f - 0.5f);
    EXPECT_FLOAT_EQ(scorpion->GetComponent<eng::Rigidbody2D>()->Velocity().x, 0.0f);
    float x = Where(scorpion).x;
    game.Run(2);
    EXPECT_FLOAT_EQ(Where(scorpion).x, x);
    EXPECT_LT(At(0)->Health()->CurrentHealth(), At(0)->Health()->Max());
}

TEST_F(EnemyFamily, AFlierHoversByTheTopTowerAndTakesTheNextWhenItFalls) {
    Towers(3);
    AEnemy* bat = Spawn(EnemyType::Bat);
    game.Run(15);
    ASSERT_EQ(bat->TargetTower(), &At(2)->GetTransform());
    eng::Vec3 top = At(2)->GetTransform().Position();
    EXPECT_NEAR(Where(bat).x, top.x + 1.2f, 0.7f + 1e-3f);
    EXPECT_NEAR(Where(bat).y, top.y + 0.2f, 0.7f + 1e-3f);
    EXPECT_LT(At(2)->Health()->CurrentHealth(), At(2)->Health()->Max());

    // The flier's strike reaches the floor below too; whichever tower is on top now is its next.
    At(2)->Health()->TakeDamage(nullptr, 1e6f);
    game.Run(0.5);
    TowerItem* next = game.Column()->GetUpperTower();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(bat->TargetTower(), &next->GetTransform());
    game.Run(2);
    EXPECT_NEAR(Where(bat).y, next->GetTransform().Position().y + 0.2f, 0.7f + 1e-3f);
}

TEST_F(EnemyFamily, AWalkerTakesTheNewBottomTowerWhenItsOwnFalls) {
    Towers(2);
    AEnemy* crawler = Spawn(EnemyType::Crawler);
    game.Run(20);
    ASSERT_EQ(crawler->TargetTower(), &At(0)->GetTransform());
    TowerItem* upper = At(1);
    At(0)->Health()->TakeDamage(nullptr, 1e6f);
    float health = upper->Health()->CurrentHealth();
    game.Run(5);
    EXPECT_EQ(crawler->TargetTower(), &upper->GetTransform());
    EXPECT_NEAR(upper->GetTransform().Position().y, -2.0f, 1e-3f);  // slid down into the bottom slot
    EXPECT_LT(upper->Health()->CurrentHealth(), health);
}

TEST_F(EnemyFamily, AKilledEnemyLeavesRemainsThatPlayItsDeathAndVanish) {
    AEnemy* bat = Spawn(EnemyType::Bat);
    game.Run(1);
    const eng::Vec3 fell = bat->GetTransform().Position();
    bat->Health()->TakeDamage(nullptr, 1e6f);
    EXPECT_FALSE(bat->GetGameObject().ActiveSelf());  // back in its pool inside the hit

    eng::GameObject* remains = game.World().Find(bat->GetGameObject().Name() + " (remains)");
    ASSERT_NE(remains, nullptr);
    EXPECT_NEAR(remains->GetTransform().Position().x, fell.x, 0.5f);
    auto* death = remains->GetComponent<eng::Animator>();
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->CurrentState(), "death");
    EXPECT_EQ(remains->GetComponent<eng::Collider2D>(), nullptr);  // nothing can hit it

    const float gone = death->CurrentClipLength() + EnemyRemains::kHoldSeconds + EnemyRemains::kFadeSeconds;
    game.Run(gone - 0.1);
    EXPECT_NE(game.World().Find(bat->GetGameObject().Name() + " (remains)"), nullptr);
    game.Run(0.2);
    EXPECT_EQ(game.World().Find(bat->GetGameObject().Name() + " (remains)"), nullptr);
}
