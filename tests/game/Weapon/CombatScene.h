// A headless world with real physics, a service registry holding a pool manager that loaded the
// game's own bullet templates, helpers that place targets and weapons, and a record of the
// sound ids played.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Components/HealthComponent.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Weapon/WeaponSounds.h"

namespace combat_test {

constexpr int kBulletLayer = 13;  // "HeroBullet" in content/physics.json
constexpr int kEnemyLayer = 11;  // "Enemy"
constexpr int kOtherLayer = 10;  // "Hero"

struct CombatScene {
    eng::World world;
    eng::PhysicsSystem& physics;
    ServicesManager services;
    PoolManager* pools = nullptr;
    std::vector<std::string> sounds;

    explicit CombatScene(int bulletPoolSize = 2) : physics(eng::InstallPhysics(world, eng::PhysicsSettings())) {
        eng::Random::Seed(11);
        services.Init();
        eng::Json scene = {
            {"objects",
             {{{"name", "Pools"},
               {"components",
                {{{"type", "PoolManager"},
                  {"bulletsContainer", "Pools"},
                  {"bulletsPoolSize", bulletPoolSize},
                  {"bulletsReference", {"templates/bullets/straight_bullet.json", "templates/bullets/arrow.json"}}}}}}}}};
        EXPECT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "combat"));
        pools = world.Find("Pools")->GetComponent<PoolManager>();
        services.Register<PoolManager>(pools);
        eng::RoutineHandle init = pools->StartRoutine(pools->Init(nullptr));
        for (int i = 0; i < 100 && pools->IsRunning(init); ++i) world.StepFrames(1);
        EXPECT_NE(pools->BulletPool("bullet"), nullptr);
        EXPECT_NE(pools->BulletPool("arrow"), nullptr);
        WeaponSounds::SetPlayer([this](const std::string& id) { sounds.push_back(id); });
    }
    ~CombatScene() {
        WeaponSounds::SetPlayer({});
        if (ServicesManager::Instance == &services) ServicesManager::Instance = nullptr;
    }

    // A standing target: health, a dynamic body that stays put, a circle collider.
    HealthComponent* Target(const std::string& name, eng::Vec2 at, int layer = kEnemyLayer, int health = 100,
                            float radius = 0.4f) {
        eng::GameObject& o = world.CreateObject(name);
        o.SetActive(false);
        o.SetLayer(layer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& body = o.AddComponent<eng::Rigidbody2D>();
        body.SetGravityScale(0);
        body.SetConstraints(eng::RigidbodyConstraints2D::FreezeAll);
        o.AddComponent<eng::CircleCollider2D>().SetRadius(radius);
        HealthComponent* h = nullptr;
        if (health > 0) {
            h = &o.AddComponent<HealthComponent>();
            h->Set(health);
        }
        o.SetActive(true);
        return h;
    }

    // A weapon object built from authored component JSON (e.g. {"type": "MeleeWeapon", "Range": 1}).
    template <class W>
    W* Weapon(const std::string& name, eng::Vec2 at, eng::Json component) {
        eng::Json scene = {{"objects",
                            {{{"name", name}, {"position", {at.x, at.y}}, {"components", {std::move(component)}}}}}};
        EXPECT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "weapon"));
        return world.Find(name)->GetComponent<W>();
    }

    // Active bullets, lent from their pools.
    int FlyingBullets() const {
        int n = 0;
        for (eng::Transform* holder : world.Find("Pools")->GetTransform().Children())
            for (eng::Transform* copy : holder->Children()) n += copy->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace combat_test
