// A particle effect: emits particles (bursts at times within a cycle, and a steady rate) from
// its object's position and moves them in world space under gravity and drag, each OnUpdate by
// the delta of its "clock" (game time by default; "Real" keeps moving while the game is paused),
// changing their size and colour over their life. Authored as a component:
//   {"type": "ParticleSystem", "duration": 1, "loop": false, "bursts": [{"time": 0, "count": 30}],
//    "startLifetime": [0.6, 1.2], "startSpeed": [2, 5], "startSize": 0.2,
//    "startColor": ["#ffd27a", "#ff8a3d"], "gravity": [0, -3],
//    "colorOverLife": [{"time": 0, "color": [1,1,1,1]}, {"time": 1, "color": [1,1,1,0]}],
//    "sizeOverLife": {"keys": [[0, 1], [1, 0.2]]}, "sprite": "sprites/ui/spark.svg"}
// The particles are drawn as sprites; Particles() exposes their positions, sizes and colours.
#pragma once
#include <random>
#include <vector>

#include "engine/anim/ClockNames.h"
#include "engine/anim/Particle.h"
#include "engine/core/Component.h"

namespace eng {

class ParticleSystem final : public Component {
public:
    ParticleSystem();

    // Starts emitting from the beginning of a cycle; nothing when already emitting.
    void Play();
    // Ends emission; the live particles play out their life.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // Emitting, or any particle still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsEmitting() const { return emitting; }

    // Replaces the authored bursts (also while playing: bursts not yet reached use the new list).
    void SetBursts(std::vector<ParticleBurst> value) { settings.bursts = std::move(value); }
    const std::vector<ParticleBurst>& Bursts() const { return settings.bursts; }
    // Emits `count` particles now.
    void Emit(int count);

    ParticleSettings& Settings() { return settings; }
    const ParticleSettings& Settings() const { return settings; }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds into the current emission cycle.
    float EmissionTime() const { return emitTime; }

    ClockKind Clock() const { return clock; }
    void SetClock(ClockKind value) { clock = value; }

    // Moves the simulation on by `delta` (OnUpdate calls it with the frame's delta of its clock).
    void Advance(float delta);

    void Visit(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void AdvanceParticles(float dt);
    void AdvanceEmission(float dt);
    // Bursts within [from, to), or [from, to] at the end of a cycle, and the rate over the span.
    void EmitSpan(float from, float to, bool includeEnd);
    void Spawn();

    ParticleSettings settings;
    ClockKind clock = ClockKind::Game;
    std::vector<Particle> particles;
    bool emitting = false;
    float emitTime = 0;
    float rateAccumulator = 0;
    // Own generator, seeded once from the engine's: how many particles an effect emits never
    // shifts the random numbers that gameplay draws.
    std::mt19937 rng;
};

}  // namespace eng
