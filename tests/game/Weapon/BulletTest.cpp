// Both bullet kinds through real physics in a headless world: launched by a ranged weapon from
// the game's own templates, flying, hitting, relaying damage and going back to their pools; the
// arrow's arc; and contacts of a bullet already back in its pool in the same dispatch.
#include <gtest/gtest.h>

#include <cmath>

#include "CombatScene.h"
#include "game/Weapon/Bullets/Arrow.h"
#include "game/Weapon/Bullets/StraightBullet.h"
#include "game/Weapon/Ranged/RangedWeapon.h"

using namespace combat_test;

namespace {

struct RangedFixture : CombatScene {
    VornWeapon::RangedWeapon* weapon = nullptr;
    std::vector<std::string> dealt;

    explicit RangedFixture(const std::string& bulletID) {
        weapon = Weapon<VornWeapon::RangedWeapon>(
            "Archer", {0, 0}, {{"type", "RangedWeapon"}, {"bulletID", bulletID}, {"shootSoundID", "arrow_shot"}});
        weapon->onDealingDamage.AddListener([this](eng::Transform* t, float d) {
            dealt.push_back((t ? t->GetGameObject().Name() : std::string("none")) + " " +
                            std::to_string(static_cast<int>(d)));
        });
    }
    void Shoot(eng::Transform& target, float damage = 10) {
        weapon->Init(eng::LayerMask::Of(kEnemyLayer), WeaponProperties(1, damage));
        weapon->SetTarget(&target);
        world.StepGameSeconds(1.0);
        ASSERT_TRUE(weapon->IsReloaded());
        weapon->Attack();
    }
    // Steps until nothing flies any more (or `seconds` have passed).
    void Fly(double seconds) {
        for (int i = 0; i < seconds * 60 && FlyingBullets() > 0; ++i) world.StepFrames(1);
    }
};

struct KindCase {
    const char* bulletID;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.bulletID; }
};

class BulletKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BulletKinds, FliesHitsAndGoesBackToItsPool) {
    RangedFixture f(GetParam().bulletID);
    HealthComponent* target = f.Target("Larva", {6, 0});
    f.Shoot(target->GetTransform());
    EXPECT_EQ(f.FlyingBullets(), 1);
    f.Fly(3);
    EXPECT_EQ(f.FlyingBullets(), 0);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 90);
    EXPECT_EQ(target->Instigator(), &f.weapon->GetGameObject());
    EXPECT_EQ(f.dealt, (std::vector<std::string>{"Larva 10"}));
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"arrow_shot", "arrow_hit"}));
    // The relay ends with the flight: the next bullet of that pool starts clean.
    ABullet* next = f.pools->GetBullet(GetParam().bulletID);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->onDealDamage.ListenerCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ABullet, BulletKinds, ::testing::Values(KindCase{"bullet"}, KindCase{"arrow"}),
                         [](const auto& info) { return std::string(info.param.bulletID); });

TEST(ABullet, RelayNamesTheAimedTargetWhenAnotherIsStruckOnTheWay) {
    RangedFixture f("bullet");
    HealthComponent* blocker = f.Target("Blocker", {3, 0});
    HealthComponent* aimed = f.Target("Aimed", {6, 0});
    f.Shoot(aimed->GetTransform());
    f.Fly(3);
    EXPECT_FLOAT_EQ(blocker->CurrentHealth(), 90);
    EXPECT_FLOAT_EQ(aimed->CurrentHealth(), 100);
    EXPECT_EQ(f.dealt, (std::vector<std::string>{"Aimed 10"}));
}

TEST(ABullet, FliesThroughOtherLayersAndEndsSilentlyOnHealthlessTargets) {
    RangedFixture f("bullet");
    HealthComponent* friendly = f.Target("Friend", {2, 0}, kOtherLayer);
    f.Target("Rock", {4, 0}, kEnemyLayer, /*health=*/0);
    HealthComponent* aimed = f.Target("Aimed", {6, 0});
    f.Shoot(aimed->GetTransform());
    f.Fly(3);
    EXPECT_FLOAT_EQ(friendly->CurrentHealth(), 100);
    EXPECT_FLOAT_EQ(aimed->CurrentHealth(), 100);
    EXPECT_TRUE(f.dealt.empty());
    // The rock is no target of damage: the hit sound, not the damage one.
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"arrow_shot", "arrow_hit"}));
}

TEST(ABullet, ContactsOfABulletBackInItsPoolAreDropped) {
    // One bullet lands overlapping two targets: both contacts come in one dispatch, and the first
    // sends the bullet back, so the second must not strike again.
    CombatScene f;
    HealthComponent* a = f.Target("A", {0.6f, 0});
    HealthComponent* b = f.Target("B", {1.4f, 0});
    eng::GameObject& muzzle = f.world.CreateObject("Muzzle");
    muzzle.GetTransform().SetPosition({1, 0, 0});
    ABullet* bullet = f.pools->GetBullet("bullet");
    ASSERT_NE(bullet, nullptr);
    int reports = 0;
    bullet->onDealDamage.AddListener([&](float) { ++reports; });
    bullet->Init(nullptr, eng::LayerMask::Of(kEnemyLayer), &muzzle.GetTransform(), &b->GetTransform(), {}, 10);
    f.world.StepFrames(3);
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
    EXPECT_EQ(reports, 1);
    EXPECT_FLOAT_EQ(a->CurrentHealth() + b->CurrentHealth(), 190);
}

TEST(ABullet, ZeroDirectionWaitsAtTheFirePointUntilItsLifetimeEnds) {
    CombatScene f;
    eng::GameObject& muzzle = f.world.CreateObject("Muzzle");
    muzzle.GetTransform().SetPosition({-3, 2, 0});
    ABullet* bullet = f.pools->GetBullet("bullet");
    bullet->Init(nullptr, eng::LayerMask::Of(kEnemyLayer), &muzzle.GetTransform(), nullptr, {}, 10);
    f.world.StepGameSeconds(1.9);  // the template lives 2 s
    EXPECT_TRUE(bullet->GetGameObject().ActiveSelf());
    EXPECT_EQ(bullet->GetTransform().Position(), (eng::Vec3{-3, 2, 0}));
    f.world.StepGameSeconds(0.15);
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
}

TEST(Arrow, ArcPoints) {
    using eng::Vec2;
    Vec2 mid = Arrow::CalculateParabolicPosition({0, 0}, {6, 0}, 2, 0.5f);
    EXPECT_NEAR(mid.x, 3, 1e-5);
    EXPECT_NEAR(mid.y, 2, 1e-5);
    Vec2 end = Arrow::CalculateParabolicPosition({0, 0}, {6, 0}, 2, 1);
    EXPECT_NEAR(end.x, 6, 1e-5);
    EXPECT_NEAR(end.y, 0, 1e-5);
    Vec2 rising = Arrow::CalculateVelocity({0, 0}, {6, 0}, 2, 0);
    EXPECT_NEAR(rising.Length(), 1, 1e-4);
    EXPECT_GT(rising.y, 0);
    EXPECT_EQ(Arrow::CalculateVelocity({1, 1}, {1, 1}, 0, 0.5f), (Vec2{}));
}

TEST(Arrow, HeightFollowsTheDistanceAndTheFlightEndsOnTheTarget) {
    CombatScene f;
    eng::GameObject& muzzle = f.world.CreateObject("Muzzle");
    eng::GameObject& near = f.world.CreateObject("Near");
    near.GetTransform().SetPosition({2, 0, 0});
    auto* arrow = static_cast<Arrow*>(f.pools->GetBullet("arrow"));
    arrow->Init(nullptr, eng::LayerMask::Of(kEnemyLayer), &muzzle.GetTransform(), &near.GetTransform(), {1, 0}, 1);
    EXPECT_FLOAT_EQ(arrow->Height(), 1.5f);

    // A far target (6 m) that moves: the arc is a third of the distance high and bends after it.
    eng::GameObject& far = f.world.CreateObject("Far");
    far.GetTransform().SetPosition({6, 0, 0});
    arrow->Init(nullptr, eng::LayerMask::Of(kEnemyLayer), &muzzle.GetTransform(), &far.GetTransform(), {1, 0}, 1);
    EXPECT_FLOAT_EQ(arrow->Height(), 2);
    f.world.StepGameSeconds(1.0 / 3);  // half of a 1 / 1.5 s flight
    EXPECT_NEAR(arrow->GetTransform().Position().x, 3, 0.1);
    EXPECT_NEAR(arrow->GetTransform().Position().y, 2, 0.01);
    far.GetTransform().SetPosition({8, 0, 0});
    f.world.StepGameSeconds(0.4);
    // Done without a hit (nothing on the target layers): it rests on the target, collider off,
    // and follows it until its lifetime ends.
    EXPECT_FLOAT_EQ(arrow->Time(), 1);
    EXPECT_NEAR(arrow->GetTransform().Position().x, 8, 1e-4);
    EXPECT_FALSE(arrow->GetComponent<eng::CircleCollider2D>()->Enabled());
    far.GetTransform().SetPosition({9, 1, 0});
    f.world.StepFrames(1);
    EXPECT_NEAR(arrow->GetTransform().Position().x, 9, 1e-4);
    // A destroyed target leaves it on the last known spot.
    f.world.Destroy(far);
    f.world.StepFrames(2);
    EXPECT_NEAR(arrow->GetTransform().Position().x, 9, 1e-4);
}

}  // namespace
