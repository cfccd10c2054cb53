/*
 * Creates the effect from its template, plays it and schedules its removal. Init does not wait for
 * that removal: the loading step and the timer run side by side. A missing template is logged and
 * skipped, so start-up goes on without the warm-up.
 */
#include "game/Manager/WarmupManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Manager/LoadingStep.h"

SWARM_COMPONENT(WarmupManager);

void WarmupManager::Visit(eng::Fields& f) {
    f.Field("particlePrefab", particlePrefab);
    f.Field("warmupDuration", warmupDuration);
    f.Field("burstCount", burstCount);
}

eng::Routine WarmupManager::Init(ProgressCallback progress) {
    Warmup();
    co_await LoadingStepWait(progress, "warmup", false);
}

void WarmupManager::Warmup() {
    std::shared_ptr<eng::Prefab> prefab = particlePrefab.Get();
    if (!prefab) {
        eng::Log::Error("WarmupManager: no particle template \"" + particlePrefab.Path() + "\"");
        return;
    }
    eng::GameObject* made = eng::SceneLoader::Instantiate(*prefab);
    if (!made) return;  // the loader has named what is wrong with the template
    instance = made;
    particle = made->GetComponentInChildren<eng::ParticleSystem>(true);
    if (!particle) {
        eng::Log::Error("WarmupManager: template \"" + particlePrefab.Path() + "\" has no ParticleSystem");
    } else {
        particle->SetBursts({{0, burstCount}});
        particle->Play();
    }
    // Scheduled even without a ParticleSystem, because the instance exists by now and must still
    // be removed.
    Schedule("StopWarmup", [this] { StopWarmup(); }, warmupDuration);
}

void WarmupManager::StopWarmup() {
    // Both references are checked again, as the effect may have gone before the timer fires.
    if (particle && particle->IsPlaying()) particle->Stop();
    if (eng::GameObject* made = instance.Get()) GetWorld().Destroy(*made);
}
