// A hero's target search: the nearest enemy to the hero among those inside its weapon's circle
// (which sits ahead of the hero), whatever stands nearer outside it; an even tie keeps one pick.
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/Character/AttackComponent.h"
#include "game/Character/Hero.h"
#include "game/Weapon/AWeapon.h"

namespace {

struct Field {
    eng::World world;
    Hero* hero = nullptr;
    Field() {
        eng::InstallPhysics(world);
        // The archer: range 7.5 about a point 3 ahead of it and 1 below.
        auto prefab = eng::Assets::LoadPrefab("templates/heroes/ranged_1.json");
        hero = eng::SceneLoader::Instantiate(*prefab)->GetComponent<Hero>();
        hero->Init(0);
    }
    eng::GameObject& Enemy(const std::string& name, float x, float y, int layer = 11) {
        eng::GameObject& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition({x, y, 0});
        o.AddComponent<eng::CircleCollider2D>().SetRadius(0.3f);
        return o;
    }
    eng::Transform* Search() {
        world.StepFrames(1);
        hero->GetAttackComponent()->SearchTarget();
        return hero->GetAttackComponent()->Weapon()->CurrentTarget();
    }
};

}  // namespace

TEST(HeroTargeting, NearestEnemyInsideTheCircleWinsAndFliersCount) {
    Field f;
    f.Enemy("Behind", -6, 0);                  // nearest to the hero, outside the circle
    eng::GameObject& near = f.Enemy("Near", 2, -1);
    f.Enemy("Far", 6, -1);
    f.Enemy("Ally", 1, 0, 10);                 // not an enemy layer
    EXPECT_EQ(f.Search(), &near.GetTransform());
    near.SetActive(false);
    eng::GameObject& bat = f.Enemy("Bat", 3, 2, 12);
    EXPECT_EQ(f.Search(), &bat.GetTransform());
    bat.SetActive(false);
    EXPECT_EQ(f.Search()->GetGameObject().Name(), "Far");
}

TEST(HeroTargeting, NothingInRangeClearsTheTargetAndATieKeepsOnePick) {
    Field f;
    eng::GameObject& lone = f.Enemy("Lone", 4, 0);
    EXPECT_EQ(f.Search(), &lone.GetTransform());
    lone.SetActive(false);
    EXPECT_EQ(f.Search(), nullptr);
    EXPECT_FALSE(f.hero->GetAttackComponent()->Weapon()->IsTargeted());
    f.Enemy("Up", 0, 3);
    f.Enemy("Down", 0, -3);
    eng::Transform* pick = f.Search();
    ASSERT_NE(pick, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Search(), pick);
}
