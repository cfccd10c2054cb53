/*
 * Runs an enemy's stay on the field, from the pool to its reward. Spawn takes one from the pool,
 * sets it up, subscribes to its death and counts it; OnEnemyDie counts the kill, sends off the
 * gold and checks for the win. The level is won when the waves have finished and both counts
 * agree, so each counted spawn needs exactly one counted kill. Restart sets the counts to zero and
 * takes the remaining enemies off the field.
 */
#include "game/Manager/EnemyManager.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Enemy/AEnemy.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/LoadingStep.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/WaveManager.h"
#include "game/UI/FlyResources.h"

SWARM_COMPONENT(EnemyManager);

void EnemyManager::Visit(eng::Fields& f) {
    f.Field("spawnPoint", spawnPoint);
    f.Field("resourcesDestination", resourcesDestination);
}

eng::Routine EnemyManager::Init(ProgressCallback progress) {
    progress(0, "enemies");
    // GameManager registers the services before it starts any Init, so WaveManager can be fetched
    // here although its own Init runs later.
    ServicesManager& services = *ServicesManager::Instance;
    poolManager = services.Get<PoolManager>();
    levelManager = services.Get<LevelManager>();
    waveManager = services.Get<WaveManager>();
    playerManager = services.Get<PlayerManager>();
    // The last wave may finish after the last kill, when no further death would trigger the check.
    waveManager->onFinish.AddListener([this] { CheckWin(); }, this);
    // Enemies alive during the frames of a restart must not hit the towers being rebuilt.
    services.Get<GameManager>()->onRestart.AddListener([this] {
        for (const eng::Ref<AEnemy>& ref : enemies)
            if (AEnemy* e = ref.Get(); e && e->GetGameObject().ActiveSelf()) e->SetActiveComponents(false);
    }, this);
    co_await LoadingStepWait(progress, "enemies", true);
}

void EnemyManager::Spawn(EnemyType type) {
    AEnemy* enemy = poolManager ? poolManager->GetEnemy(type) : nullptr;
    if (!enemy) {
        // Not counted: the level must stay winnable without the missing kind.
        eng::Log::Error("No enemy template for \"" + EnemyTypeName(type) + "\"; the spawn is skipped");
        return;
    }
    // Components are switched on again first: a restart turns them off on active enemies, and
    // these come back through the pool.
    enemy->SetActiveComponents(true);
    enemy->Init(nullptr);
    enemy->GetTransform().SetPosition(GetTransform().Position() + spawnPoint);
    enemy->onDie.AddListener([this](AEnemy* e) { OnEnemyDie(e); }, this);
    spawnedEnemiesCount += 1;
    // A pooled enemy may still be listed from an earlier spawn; a second entry would make Restart
    // and the restart listener handle it twice.
    if (std::none_of(enemies.begin(), enemies.end(), [enemy](const eng::Ref<AEnemy>& r) { return r.Get() == enemy; }))
        enemies.push_back(enemy);
    if (playerManager) playerManager->TryAddToBestiary(EnemyTypeName(type));
}

void EnemyManager::OnEnemyDie(AEnemy* enemy) {
    if (levelManager) levelManager->AddLevelEnemies(1);
    // The level's coins grow when the marker lands, so a win can be declared while gold is still
    // in the air.
    if (FlyResources* marker = poolManager ? poolManager->GetFlyResource() : nullptr) {
        // Subscribed before the flight starts: a flight that ends at once still credits the level.
        marker->onFinish.AddListener([this](int amount) { OnGoldDestination(amount); }, this);
        eng::Vec3 p = enemy->GetTransform().Position();
        marker->Fly(eng::Vec2{p.x, p.y}, resourcesDestination.Get(), enemy->Reward(), 0.8f, "gold");
    } else if (playerManager) {
        // No marker to fly: the gold still reaches the purse and the level's coins.
        playerManager->AddResources("gold", enemy->Reward());
        OnGoldDestination(enemy->Reward());
    }
    // Must precede CheckWin, or the last kill would leave the counts one apart. Listeners of onDie
    // run last and see the new count.
    killedEnemiesCount += 1;
    CheckWin();
    onDie.Invoke(enemy);
}

void EnemyManager::OnGoldDestination(int amount) {
    if (levelManager) levelManager->AddLevelCoins(amount);
}

// Called on each kill and when the waves finish, as either can come last. With 10 spawned and 9
// killed at the finish nothing happens, and the tenth kill wins. Equal counts between waves, say 3
// and 3, do not win, because Finish() is still false.
void EnemyManager::CheckWin() {
    if (waveManager && waveManager->Finish() && killedEnemiesCount == spawnedEnemiesCount && levelManager)
        levelManager->SetGameEnd(true);
}

void EnemyManager::Restart() {
    spawnedEnemiesCount = 0;
    killedEnemiesCount = 0;
    // The list is moved out first, so a DeInit that leads back here cannot disturb the loop.
    // Inactive enemies are skipped, as they are already off the field.
    std::vector<eng::Ref<AEnemy>> listed = std::move(enemies);
    enemies.clear();
    for (const eng::Ref<AEnemy>& ref : listed)
        if (AEnemy* e = ref.Get(); e && e->GetGameObject().ActiveSelf()) e->DeInit();
}
