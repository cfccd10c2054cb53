// The melee strike through real physics queries: everything damageable on the target layers in
// the circle takes the full damage, once per collider; one impact sound whatever was hit.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Weapon/MeleeWeapon.h"

using namespace combat_test;

namespace {

// Strikes once with a melee weapon in a headless world and checks health, relayed damage and
// sounds. The fixture logs onDealingDamage as "name damage" strings and counts onAttack, while the
// base scene collects sound ids. Each test places its targets, then calls StrikeAt, which arms,
// aims, waits and attacks. Results are read with no further world step, so the strike must resolve
// inside Attack.
struct MeleeFixture : CombatScene {
    VornWeapon::MeleeWeapon* weapon = Weapon<VornWeapon::MeleeWeapon>(
        "Hero", {0, 0},
        {{"type", "MeleeWeapon"}, {"Range", 1.5}, {"RangeOffset", {0.5, 0}}, {"shootSoundID", "swing"},
         {"takeDamageSoundID", "melee_hit"}});
    std::vector<std::string> dealt;
    int attacks = 0;

    MeleeFixture() {
        weapon->onDealingDamage.AddListener([this](eng::Transform* t, float d) {
            dealt.push_back(t->GetGameObject().Name() + " " + std::to_string(static_cast<int>(d)));
        });
        weapon->onAttack.AddListener([this](eng::Transform*) { ++attacks; });
    }
    void StrikeAt(eng::Transform& target) {
        weapon->Init(eng::LayerMask::Of(kEnemyLayer), WeaponProperties(1, 30));
        weapon->SetTarget(&target);
        world.StepGameSeconds(1.0);
        // A failed ASSERT leaves only this helper; the calling test still runs its own
        // expectations.
        ASSERT_TRUE(weapon->IsReloaded());
        weapon->Attack();
    }
};

TEST(MeleeWeapon, HitsEveryDamageableTargetInTheCircle) {
    MeleeFixture f;
    HealthComponent* near = f.Target("Near", {1.5f, 0});
    // About 1.12 from a circle centred at the offset (0.5, 0), so inside the 1.5 range although it
    // stands behind the weapon.
    HealthComponent* behind = f.Target("Behind", {-0.5f, 0.5f});
    HealthComponent* far = f.Target("Far", {3.5f, 0});
    HealthComponent* friendly = f.Target("Friend", {0.5f, 0}, kOtherLayer);
    f.Target("Rock", {0.5f, -0.5f}, kEnemyLayer, /*health=*/0);

    f.StrikeAt(near->GetTransform());
    EXPECT_FLOAT_EQ(near->CurrentHealth(), 70);
    EXPECT_FLOAT_EQ(behind->CurrentHealth(), 70);
    EXPECT_FLOAT_EQ(far->CurrentHealth(), 100);
    EXPECT_FLOAT_EQ(friendly->CurrentHealth(), 100);
    EXPECT_EQ(near->Instigator(), &f.weapon->GetGameObject());
    // Near and Behind; checking the count leaves the order of the two hits open.
    EXPECT_EQ(f.dealt.size(), 2u);
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"melee_hit", "swing"}));
    EXPECT_EQ(f.attacks, 1);
}

TEST(MeleeWeapon, EmptyCircleStillSoundsAndRaisesTheAttack) {
    MeleeFixture f;
    HealthComponent* far = f.Target("Far", {5, 0});
    f.StrikeAt(far->GetTransform());
    EXPECT_TRUE(f.dealt.empty());
    EXPECT_FLOAT_EQ(far->CurrentHealth(), 100);
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"melee_hit", "swing"}));
    EXPECT_EQ(f.attacks, 1);
}

TEST(MeleeWeapon, AnObjectWithTwoCollidersInTheCircleIsStruckTwice) {
    MeleeFixture f;
    HealthComponent* big = f.Target("Big", {1, 0});
    big->GetGameObject().AddComponent<eng::BoxCollider2D>();
    f.StrikeAt(big->GetTransform());
    // Two colliders on one object cost it 100 - 30 - 30 = 40.
    EXPECT_FLOAT_EQ(big->CurrentHealth(), 40);
    EXPECT_EQ(f.dealt, (std::vector<std::string>{"Big 30", "Big 30"}));
}

}  // namespace
