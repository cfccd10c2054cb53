/*
 * Runs the emission cycle and the particle motion. OnUpdate passes the frame delta to Advance,
 * which first ages and moves the live particles and then emits new ones, so a particle born on the
 * timeline is not aged in the same step. Timed emission goes through EmitSpan to Emit and Spawn,
 * while a direct Emit works without Play. The cycle's state is emitting, emitTime and
 * rateAccumulator, which Play resets together.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>
#include <cstdint>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

SWARM_COMPONENT_AS(eng::ParticleSystem, ParticleSystem);

namespace eng {

namespace {
// A looping cycle far shorter than a frame would otherwise spin; emission past this many cycles
// in one frame is dropped.
constexpr int kMaxCyclesPerFrame = 64;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

ParticleSystem::ParticleSystem() : rng(static_cast<uint32_t>(Random::Range(0, INT32_MAX))) {}

void ParticleSystem::Visit(Fields& f) {
    settings.Visit(f);
    f.Field("clock", clock);
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // A pooled effect must not come back with the particles of its last use.
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() { Advance(Time::Delta(clock)); }

void ParticleSystem::Play() {
    if (emitting) return;
    emitting = true;
    emitTime = 0;
    rateAccumulator = 0;
}

void ParticleSystem::Stop() { emitting = false; }

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::Advance(float delta) {
    // Written as a negation so that a NaN delta is refused along with zero and negative ones.
    if (!(delta > 0)) return;
    AdvanceParticles(delta);
    AdvanceEmission(delta);
}

void ParticleSystem::AdvanceParticles(float dt) {
    // With drag 2 and a step of 0.1 the factor is 0.8; the floor at zero lets a long step stop a
    // particle but not throw it backwards.
    float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is stepped next;
            // the order of particles is not kept.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        float share = p.age / p.lifetime;
        p.size = p.startSize * settings.SizeAt(share);
        p.color = Multiply(p.startColor, settings.ColorAt(share));
        ++i;
    }
}

void ParticleSystem::AdvanceEmission(float dt) {
    if (!emitting) return;
    const float length = settings.duration;
    if (length <= 0) {
        // A cycle without length emits its bursts once.
        EmitSpan(0, 0, true);
        emitting = false;
        return;
    }
    float from = emitTime;
    float remaining = dt;
    for (int cycle = 0; cycle < kMaxCyclesPerFrame; ++cycle) {
        // With length 1, from 0.9 and 0.25 remaining, to is 1.15: this cycle covers 0.9 to 1, and
        // a looping effect spends the other 0.15 in the next.
        float to = from + remaining;
        if (to < length) {
            EmitSpan(from, to, false);
            emitTime = to;
            return;
        }
        EmitSpan(from, length, true);
        if (!settings.loop) {
            emitting = false;
            emitTime = length;
            return;
        }
        remaining = to - length;
        from = 0;
    }
    emitTime = 0;
}

void ParticleSystem::EmitSpan(float from, float to, bool includeEnd) {
    // Half-open spans make a burst on a frame boundary fire once, in the later span; includeEnd
    // catches a burst placed exactly at the duration.
    for (const ParticleBurst& b : settings.bursts)
        if (b.time >= from && (b.time < to || (includeEnd && b.time <= to))) Emit(b.count);
    if (settings.rateOverTime > 0) {
        // At rate 10 a step of 0.016 adds 0.16: the seventh step reaches 1.12, emits one particle
        // and carries 0.12 over.
        rateAccumulator += settings.rateOverTime * (to - from);
        int whole = static_cast<int>(rateAccumulator);
        rateAccumulator -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const Transform& t = GetTransform();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Summed in degrees, then converted; a spread of 30 gives up to 15 either side of the
    // direction, which turns with the object.
    float angle = (settings.direction + t.EulerAngles().z + (unit(rng) - 0.5f) * settings.spread) * kDeg2Rad;
    float speed = settings.startSpeed.Pick(rng);
    // sqrt spreads the start points evenly over the disc rather than bunching them at its centre.
    float r = settings.radius * std::sqrt(unit(rng));
    float a = unit(rng) * 2 * kPi;

    Particle p;
    p.position = t.Position().XY() + Vec2{std::cos(a), std::sin(a)} * r;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.lifetime = settings.startLifetime.Pick(rng);
    p.startSize = settings.startSize.Pick(rng);
    p.size = p.startSize * settings.SizeAt(0);
    p.startColor = settings.startColor.Pick(rng);
    p.color = Multiply(p.startColor, settings.ColorAt(0));
    particles.push_back(p);
}

}  // namespace eng
