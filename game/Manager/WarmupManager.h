// Plays one burst of an authored particle effect during start-up (its third step), so that the
// effect's first showing in battle does not stall, and removes the effect after warmupDuration
// seconds of game time, also while its particles are still alive. Not registered as a service.
#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "game/Manager/IService.h"

class WarmupManager : public eng::Component, public IService {
public:
    void Visit(eng::Fields& f) override;
    // Warmup, then the loading-step wait under "warmup" (no explicit 0 or 1).
    eng::Routine Init(ProgressCallback progress) override;

    // The effect made by the warm-up while it exists.
    eng::ParticleSystem* Particle() const { return particle.Get(); }

private:
    void Warmup();
    void StopWarmup();

    eng::AssetRef<eng::Prefab> particlePrefab;
    float warmupDuration = 2;
    int burstCount = 30;

    eng::Ref<eng::ParticleSystem> particle;
    eng::Ref<eng::GameObject> instance;  // the template's root, which may carry the effect on a child
};
