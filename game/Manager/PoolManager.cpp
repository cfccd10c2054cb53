/*
 * Builds the object pools at start-up and lends their copies out afterwards. Init makes the two
 * single pools, then awaits one loading routine per kind, so the kinds load strictly one after
 * another. For bullets, enemies and items, each loaded template passes through AddPool, which
 * reads its key and files a new pool in that kind's map. The gets and returns are thin wrappers
 * over GetFrom and ReturnTo, which search the same maps; a get takes the key from the caller,
 * while a return works it out from the object itself.
 */
#include "game/Manager/PoolManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/Builder/TemplateComponent.h"
#include "game/Components/PoolItemAutoReturn.h"
#include "game/Manager/LoadingStep.h"
#include "game/Enemy/AEnemy.h"
#include "game/Weapon/Bullets/ABullet.h"

SWARM_COMPONENT(PoolManager);

namespace {

// An empty callback is allowed, so loading can run with nobody listening.
void Report(const ProgressCallback& progress, float value, const std::string& key) {
    if (progress) progress(value, key);
}

// Enemies are keyed by their Type, every other kind by its ID.
template <class T>
auto PoolKeyOf(const T& pooled) {
    // The choice is made at compile time by whether the class has a callable Type(), so giving a
    // pooled class such a method changes its key type and no longer matches a map keyed by string.
    if constexpr (requires { pooled.Type(); })
        return pooled.Type();
    else
        return std::string(pooled.ID());
}

// Turns a key into text for error lines: a string is used as it is, an authored enum gives its
// listed name or, when it has none, its number, and other types go through std::to_string.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<Key, std::string>)
        return key;
    else if constexpr (eng::AuthoredEnum<Key>) {
        for (auto& [value, text] : eng::EnumNames<Key>::names)
            if (value == key) return text;
        return std::to_string(static_cast<int>(key));
    } else
        return std::to_string(key);
}

template <class Key, class T>
T* GetFrom(std::map<Key, PoolManager::PoolItem<T>>& pools, const Key& key) {
    auto it = pools.find(key);
    if (it == pools.end() || !it->second.Pool()) return nullptr;
    return it->second.Pool()->Get();
}

template <class Key, class T>
void ReturnTo(std::map<Key, PoolManager::PoolItem<T>>& pools, T* pooled) {
    if (!pooled) return;
    // The key is worked out again from the object, so its Type or ID must not change while it is
    // lent; otherwise it would be looked up under another pool or under none.
    auto it = pools.find(PoolKeyOf(*pooled));
    if (it == pools.end() || !it->second.Pool()) return;
    it->second.Pool()->Return(pooled);
}

}  // namespace

PoolManager::PoolManager() = default;
PoolManager::~PoolManager() = default;

void PoolManager::Visit(eng::Fields& f) {
    // The quoted names are the keys of the authored data, so renaming one here needs the same
    // change in the scenes that set it.
    f.Field("bulletsContainer", bulletsContainer);
    f.Field("bulletsPoolSize", bulletsPoolSize);
    f.Field("bulletsReference", bulletsReference);
    f.Field("enemiesContainer", enemiesContainer);
    f.Field("enemiesPoolSize", enemiesPoolSize);
    f.Field("enemiesReference", enemiesReference);
    f.Field("resourcesContainer", resourcesContainer);
    f.Field("flyResources", flyResources);
    f.Field("audioSourcesContainer", audioSourcesContainer);
    f.Field("audioComponent", audioComponent);
    f.Field("abilitiesProjectileContainer", abilitiesProjectileContainer);
    f.Field("abilitiesProjectilePoolSize", abilitiesProjectilePoolSize);
    f.Field("abilitiesProjectileReference", abilitiesProjectileReference);
    f.Field("itemsContainer", itemsContainer);
    f.Field("itemsPoolSize", itemsPoolSize);
    f.Field("itemsReference", itemsReference);
    f.Field("effectsContainer", effectsContainer);
    f.Field("effectsPoolSize", effectsPoolSize);
    f.Field("effectsPrefab", effectsPrefab);
    f.Field("trapsContainer", trapsContainer);
    f.Field("trapsPoolSize", trapsPoolSize);
    f.Field("trapsReference", trapsReference);
}

eng::Routine PoolManager::Init(ProgressCallback progress) {
    // The single pools first, without progress.
    if (flyResources.HasTemplate()) flyResources.Init(resourcesContainer.Get());
    // A pool without a template is left unbuilt, since Init would log an error for it; its get
    // then answers nullptr.
    if (audioComponent.HasTemplate()) audioComponent.Init(audioSourcesContainer.Get());
    co_await LoadBulletsRoutine(progress);
    co_await LoadEnemiesRoutine(progress);
    co_await LoadEmptyKind(progress, "pool_abilitiesProjectile");
    co_await LoadItemsRoutine(progress);

    Report(progress, 0, "pool_effects");
    // Effect templates are held directly; their pools are filed here by ID once the effect
    // family exists.
    co_await LoadingStepWait(progress, "pool_effects", false);

    co_await LoadEmptyKind(progress, "pool_traps");
}

// The arguments are taken by value because the routine is suspended between frames and must own
// what it still reads after the caller's copies are gone. The map is passed as a pointer and has
// to outlive the routine.
template <class T, class Key>
eng::Routine PoolManager::LoadRoutine(ProgressCallback progress, std::string key,
                                      std::vector<eng::AssetRef<eng::Prefab>> references, int poolSize,
                                      eng::Ref<eng::Transform> container, std::map<Key, PoolItem<T>>* pools) {
    Report(progress, 0, key);
    for (const eng::AssetRef<eng::Prefab>& reference : references) {
        auto load = eng::LoadAsync<eng::Prefab>(reference.Path());
        while (!load->IsDone()) {
            // The value reported is that of the current template, not of the whole list, so with
            // three references it starts over three times.
            Report(progress, load->Progress(), key);
            co_await eng::NextFrame{};
        }
        // A failed load is skipped; the loader has logged what was wrong with the file.
        if (load->Succeeded()) AddPool<T>(load->Result(), poolSize, container.Get(), *pools, key);
    }
    Report(progress, 1, key);
}

template <class T, class Key>
void PoolManager::AddPool(std::shared_ptr<eng::Prefab> prefab, int poolSize, eng::Transform* container,
                          std::map<Key, PoolItem<T>>& pools, const std::string& key) {
    // The component is read straight from the template to learn its key, without placing a copy in
    // the world.
    std::unique_ptr<T> authored = ReadTemplateComponent<T>(*prefab);
    if (!authored) {
        eng::Log::Error(key + ": template " + prefab->path + " has no " + eng::ReadableTypeName(typeid(T)) +
                        " component; skipped");
        return;
    }
    Key poolKey = PoolKeyOf(*authored);
    // Checked before building, so that a rejected template leaves no stray copies behind.
    if (pools.count(poolKey)) {
        eng::Log::Error(key + ": template " + prefab->path + " repeats the key \"" + KeyText(poolKey) +
                        "\"; the first template with that key is kept");
        return;
    }
    // The template is moved from here on, so the error lines that print its path have to come
    // earlier.
    auto [it, added] = pools.emplace(poolKey, PoolItem<T>(std::move(prefab), poolSize));
    // The pool is built only once the item sits in the map, so its holder object and copies belong
    // to an entry that is really filed.
    it->second.Init(container);
}

eng::Routine PoolManager::LoadEnemiesRoutine(ProgressCallback progress) {
    // Only the pooled class is spelled out; the key type is deduced from the map passed last. This
    // method is no coroutine itself but hands back the routine for Init to await.
    return LoadRoutine<AEnemy>(std::move(progress), "pool_enemies", enemiesReference, enemiesPoolSize,
                               enemiesContainer, &enemies);
}

eng::Routine PoolManager::LoadBulletsRoutine(ProgressCallback progress) {
    return LoadRoutine<ABullet>(std::move(progress), "pool_bullets", bulletsReference, bulletsPoolSize,
                                bulletsContainer, &bullets);
}

// Enemies, ability projectiles and traps are filed the same way (by Type for enemies, by ID for
// the others) once their classes exist; until then the kinds load empty but still report.
eng::Routine PoolManager::LoadEmptyKind(ProgressCallback progress, std::string key) {
    Report(progress, 0, key);
    Report(progress, 1, key);
    co_return;
}

eng::Routine PoolManager::LoadItemsRoutine(ProgressCallback progress) {
    return LoadRoutine<PoolItemAutoReturn>(std::move(progress), "pool_items", itemsReference, itemsPoolSize,
                                           itemsContainer, &items);
}

ABullet* PoolManager::GetBullet(const std::string& id) { return GetFrom(bullets, id); }
AEnemy* PoolManager::GetEnemy(EnemyType type) { return GetFrom(enemies, type); }
void PoolManager::ReturnEnemy(AEnemy* enemy) { ReturnTo(enemies, enemy); }

// The pointer leads into the map. Entries of a std::map keep their address when others are added,
// so it stays good while the entry exists.
PoolManager::PoolItem<AEnemy>* PoolManager::EnemyPool(EnemyType type) {
    auto it = enemies.find(type);
    return it == enemies.end() ? nullptr : &it->second;
}
void PoolManager::ReturnBullet(ABullet* bullet) { ReturnTo(bullets, bullet); }

PoolItemAutoReturn* PoolManager::GetItem(const std::string& id) {
    PoolItemAutoReturn* item = GetFrom(items, id);
    // Runs on every loan, not just the first, so a copy that was returned and lent again is set up
    // anew and knows which manager to go back to.
    if (item) item->Init(this);
    return item;
}
void PoolManager::ReturnItem(PoolItemAutoReturn* item) { ReturnTo(items, item); }

FlyResources* PoolManager::GetFlyResource() { return flyResources.Pool() ? flyResources.Pool()->Get() : nullptr; }
void PoolManager::ReturnFlyResource(FlyResources* flyResource) {
    // Without a built pool the object is left as it is; nothing else takes it back.
    if (flyResources.Pool()) flyResources.Pool()->Return(flyResource);
}

AudioComponent* PoolManager::GetAudioSource() {
    return audioComponent.Pool() ? audioComponent.Pool()->Get() : nullptr;
}

void PoolManager::ReturnAudioSource(AudioComponent* audio) {
    if (audioComponent.Pool()) audioComponent.Pool()->Return(audio);
}

PoolManager::PoolItem<ABullet>* PoolManager::BulletPool(const std::string& id) {
    auto it = bullets.find(id);
    return it == bullets.end() ? nullptr : &it->second;
}

PoolManager::PoolItem<PoolItemAutoReturn>* PoolManager::ItemPool(const std::string& id) {
    auto it = items.find(id);
    return it == items.end() ? nullptr : &it->second;
}
