// The service that owns every object pool of the game. Its Init routine loads the authored
// templates of each keyed kind, one load at a time, builds one pool per template and files it
// under the template's key (the pooled class's ID, or Type for enemies). Gameplay borrows copies
// with the kind's get and gives them back with the matching return. Pools last the whole run.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "game/Manager/IService.h"
#include "game/Components/AudioComponent.h"
#include "game/Components/PoolItemAutoReturn.h"
#include "game/Enemy/AEnemy.h"
#include "game/Pool/APool.h"
#include "game/UI/FlyResources.h"
#include "game/Weapon/Bullets/ABullet.h"

class PoolManager : public eng::Component, public IService {
public:
    // The pool of one template: on Init, a holder object "Pool_<template name>" under the
    // container, a builder that copies the template under the holder and a pool of poolSize copies.
    template <class T>
        requires std::is_base_of_v<eng::Component, T>
    class PoolItem {
    public:
        PoolItem() = default;
        PoolItem(std::shared_ptr<eng::Prefab> template_, int size) : poolSize(size) {
            if (template_) prefab.Set(template_, template_->path);
        }

        void Init(eng::Transform* container) {
            std::shared_ptr<eng::Prefab> loaded = prefab.Get();
            if (!loaded) eng::Log::Error("A pool has no template (\"" + prefab.Path() + "\"); it stays empty");
            eng::GameObject& holder =
                eng::World::Current()->CreateObject("Pool_" + (loaded ? loaded->RootName() : std::string()));
            if (container) holder.GetTransform().SetParent(container, true);
            builder = std::make_shared<ABuilder<T>>();
            builder->Init(loaded, &holder.GetTransform());
            pool = std::make_unique<APool<T>>();
            pool->Init(builder, poolSize);
        }

        // Whether a template is named at all (a scene without sound authors no audio pool).
        bool HasTemplate() const { return !prefab.Empty() || prefab.Get() != nullptr; }
        // Absent until Init.
        APool<T>* Pool() const { return pool.get(); }
        int PoolSize() const { return poolSize; }

        // Authored form, for pools declared as scene fields.
        void Visit(eng::Fields& f) {
            f.Field("prefab", prefab);
            f.Field("poolSize", poolSize);
        }

    private:
        eng::AssetRef<eng::Prefab> prefab;
        int poolSize = 0;
        std::unique_ptr<APool<T>> pool;
        std::shared_ptr<ABuilder<T>> builder;
    };

    PoolManager();
    ~PoolManager() override;

    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;

    // Keyed gets return nullptr for a key that no pool holds; keyed returns ignore such keys.
    ABullet* GetBullet(const std::string& id);
    void ReturnBullet(ABullet* bullet);
    AEnemy* GetEnemy(EnemyType type);
    void ReturnEnemy(AEnemy* enemy);
    // The item is lent already counting down to its own return.
    PoolItemAutoReturn* GetItem(const std::string& id);
    void ReturnItem(PoolItemAutoReturn* item);
    // The flying-reward pool; nullptr before Init built it.
    FlyResources* GetFlyResource();
    void ReturnFlyResource(FlyResources* flyResource);
    // The audio-source pool; nullptr before Init built it.
    AudioComponent* GetAudioSource();
    void ReturnAudioSource(AudioComponent* audio);

    // Read access for tools and tests: the pool filed under a key, or nullptr.
    PoolItem<ABullet>* BulletPool(const std::string& id);
    PoolItem<PoolItemAutoReturn>* ItemPool(const std::string& id);
    PoolItem<AEnemy>* EnemyPool(EnemyType type);
    PoolItem<FlyResources>& FlyResourcePool() { return flyResources; }
    PoolItem<AudioComponent>& AudioSourcePool() { return audioComponent; }

private:
    template <class T, class Key>
    eng::Routine LoadRoutine(ProgressCallback progress, std::string key,
                             std::vector<eng::AssetRef<eng::Prefab>> references, int poolSize,
                             eng::Ref<eng::Transform> container, std::map<Key, PoolItem<T>>* pools);
    template <class T, class Key>
    void AddPool(std::shared_ptr<eng::Prefab> prefab, int poolSize, eng::Transform* container,
                 std::map<Key, PoolItem<T>>& pools, const std::string& key);

    eng::Routine LoadBulletsRoutine(ProgressCallback progress);
    eng::Routine LoadEnemiesRoutine(ProgressCallback progress);
    eng::Routine LoadEmptyKind(ProgressCallback progress, std::string key);
    eng::Routine LoadItemsRoutine(ProgressCallback progress);

    // Bullets
    eng::Ref<eng::Transform> bulletsContainer;
    int bulletsPoolSize = 0;
    std::vector<eng::AssetRef<eng::Prefab>> bulletsReference;
    // Enemies
    eng::Ref<eng::Transform> enemiesContainer;
    int enemiesPoolSize = 0;
    std::vector<eng::AssetRef<eng::Prefab>> enemiesReference;
    // Resources
    eng::Ref<eng::Transform> resourcesContainer;
    PoolItem<FlyResources> flyResources;
    // Audio
    eng::Ref<eng::Transform> audioSourcesContainer;
    PoolItem<AudioComponent> audioComponent;
    // Ability
    eng::Ref<eng::Transform> abilitiesProjectileContainer;
    int abilitiesProjectilePoolSize = 0;
    std::vector<eng::AssetRef<eng::Prefab>> abilitiesProjectileReference;
    // Item
    eng::Ref<eng::Transform> itemsContainer;
    int itemsPoolSize = 0;
    std::vector<eng::AssetRef<eng::Prefab>> itemsReference;
    // Effect
    eng::Ref<eng::Transform> effectsContainer;
    int effectsPoolSize = 0;
    std::vector<eng::AssetRef<eng::Prefab>> effectsPrefab;
    // Trap
    eng::Ref<eng::Transform> trapsContainer;
    int trapsPoolSize = 0;
    std::vector<eng::AssetRef<eng::Prefab>> trapsReference;

    std::map<std::string, PoolItem<ABullet>> bullets;
    std::map<EnemyType, PoolItem<AEnemy>> enemies;
    std::map<std::string, PoolItem<PoolItemAutoReturn>> items;
};
