// Ranged weapons apart from the flight: the shotgun's burst (count, split damage, spread, one
// pellet a frame), the aim when the fire point stands on the target, and a bullet id without a pool.
#include <gtest/gtest.h>

#include <cmath>

#include "CombatScene.h"
#include "engine/core/Log.h"
#include "game/Weapon/Bullets/ABullet.h"
#include "game/Weapon/Ranged/ShotgunWeapon.h"

using namespace combat_test;

namespace {

// Fires ranged weapons and inspects the bullets in the air instead of waiting for them to land.
// Flying walks the pool holders and returns the active copies, which still belong to their pools,
// in hierarchy order rather than firing order. ShotgunFixture leaves a weapon aimed and given time
// to reload, so a test only has to call Attack and step frames. The plain RangedWeapon tests set
// up their own scene.
std::vector<ABullet*> Flying(CombatScene& s) {
    std::vector<ABullet*> out;
    for (eng::Transform* holder : s.world.Find("Pools")->GetTransform().Children())
        for (eng::Transform* copy : holder->Children())
            if (copy->GetGameObject().ActiveSelf()) out.push_back(copy->GetGameObject().GetComponent<ABullet>());
    return out;
}

struct ShotgunFixture : CombatScene {
    VornWeapon::ShotgunWeapon* weapon = nullptr;
    HealthComponent* target = nullptr;

    // The pool size of 8 leaves room for the largest burst tested, 6 pellets. Keys in extra
    // override or add to the weapon's JSON, so a test can set its own bullet counts and spread.
    explicit ShotgunFixture(eng::Json extra = eng::Json::object()) : CombatScene(8) {
        eng::Json c = {{"type", "ShotgunWeapon"}, {"bulletID", "bullet"}};
        c.update(extra);
        weapon = Weapon<VornWeapon::ShotgunWeapon>("Gunner", {0, 0}, c);
        // Far enough away that the pellets are still flying, and so still counted, after the few
        // frames the tests step.
        target = Target("Larva", {20, 0});
        weapon->Init(eng::LayerMask::Of(kEnemyLayer), WeaponProperties(1, 12));
        weapon->SetTarget(&target->GetTransform());
        world.StepGameSeconds(1.0);
    }
};

TEST(ShotgunWeapon, FiresOnePelletAFrameWithTheDamageSplitAndSpread) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        ShotgunFixture f;
        // Must follow the fixture, whose base constructor seeds the generator with 11 and would
        // overwrite an earlier seed.
        eng::Random::Seed(seed);
        f.weapon->Attack();
        EXPECT_EQ(Flying(f).size(), 1u);  // the first pellet leaves inside the strike
        size_t last = 1;
        for (int frame = 0; frame < 10; ++frame) {
            f.world.StepFrames(1);
            size_t now = Flying(f).size();
            // The count may grow by one at most per frame; a burst released at once would jump
            // past last + 1.
            EXPECT_LE(now, last + 1);
            last = now;
        }
        std::vector<ABullet*> pellets = Flying(f);
        // Ten frames are more than enough for the pellets left after the first. The random count
        // is 5 or 6, so each pellet carries 12 / 5 = 2.4 or 12 / 6 = 2 damage.
        ASSERT_TRUE(pellets.size() == 5 || pellets.size() == 6) << pellets.size();
        for (ABullet* p : pellets) {
            EXPECT_FLOAT_EQ(p->Damage() * pellets.size(), 12);
            // The target lies along +x, so the angle of the direction is itself the deviation from
            // the aim.
            float angle = std::atan2(p->Direction().y, p->Direction().x) * eng::kRad2Deg;
            EXPECT_LE(std::fabs(angle), 7.5f + 1e-3f);
        }
    }
}

TEST(ShotgunWeapon, EqualCountBoundsGiveExactlyThatMany) {
    ShotgunFixture f({{"minBulletsCount", 3}, {"maxBulletsCount", 3}, {"spreadAngle", 0}});
    f.weapon->Attack();
    f.world.StepFrames(5);
    std::vector<ABullet*> pellets = Flying(f);
    ASSERT_EQ(pellets.size(), 3u);
    for (ABullet* p : pellets) {
        // 12 damage over 3 pellets; with no spread, each one flies straight along +x.
        EXPECT_FLOAT_EQ(p->Damage(), 4);
        EXPECT_NEAR(p->Direction().x, 1, 1e-5);
    }
}

TEST(ShotgunWeapon, BurstEndsWhenItsTargetIsGone) {
    ShotgunFixture f({{"minBulletsCount", 4}, {"maxBulletsCount", 4}});
    f.weapon->Attack();
    // The first pellet has already left inside Attack, so destroying the target now cancels the
    // other three of the four.
    f.world.Destroy(f.target->GetGameObject());
    f.world.StepFrames(5);
    EXPECT_EQ(Flying(f).size(), 1u);
}

TEST(RangedWeapon, FirePointOnTheTargetAimsWithTheZeroVector) {
    CombatScene f;
    auto* weapon = f.Weapon<VornWeapon::RangedWeapon>("Archer", {6, 0}, {{"type", "RangedWeapon"}, {"bulletID", "bullet"}});
    // Placed exactly on the weapon, so there is no direction to normalize; its layer is outside
    // the mask, so the bullet starting there has nothing to hit.
    HealthComponent* target = f.Target("Larva", {6, 0}, kOtherLayer);
    weapon->Init(eng::LayerMask::Of(kEnemyLayer), WeaponProperties(1, 5));
    weapon->SetTarget(&target->GetTransform());
    f.world.StepGameSeconds(1.0);
    weapon->Attack();
    std::vector<ABullet*> flying = Flying(f);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->Direction(), (eng::Vec2{}));
}

TEST(RangedWeapon, UnknownBulletIdIsReportedOnceAndTheShotSkipped) {
    CombatScene f;
    auto* weapon = f.Weapon<VornWeapon::RangedWeapon>("Archer", {0, 0}, {{"type", "RangedWeapon"}, {"bulletID", "rock"}});
    HealthComponent* target = f.Target("Larva", {3, 0});
    int attacks = 0;
    weapon->onAttack.AddListener([&](eng::Transform*) { ++attacks; });
    weapon->Init(eng::LayerMask::Of(kEnemyLayer), WeaponProperties(2, 5));
    weapon->SetTarget(&target->GetTransform());
    // Starts after Init and SetTarget, so it holds only what the three shots log.
    eng::LogCapture capture;
    for (int shot = 0; shot < 3; ++shot) {
        f.world.StepGameSeconds(1.0);
        weapon->Attack();
    }
    // Three shots, one error. The ASSERT also guards the indexing of Errors()[0] below.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("\"rock\""), std::string::npos) << capture.Errors()[0];
    EXPECT_NE(capture.Errors()[0].find("Archer"), std::string::npos);
    EXPECT_EQ(f.FlyingBullets(), 0);
    // A skipped shot still counts as an attack: onAttack is raised each time although no bullet
    // leaves.
    EXPECT_EQ(attacks, 3);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 100);
}

}  // namespace
