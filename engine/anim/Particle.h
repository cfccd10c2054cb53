// Plain data of the particle system: one live particle, the authored emission bursts, ranges that
// pick a random start value, colour keys over a particle's life, and the authored settings.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/content/Assets.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace eng {

struct Particle {
    Vec2 position;   // world metres
    Vec2 velocity;   // metres per second
    float age = 0;   // seconds lived
    float lifetime = 1;
    float startSize = 0.1f;
    float size = 0.1f;  // metres across, after the size over life
    Color startColor;
    Color color;        // after the colour over life
};

// `count` particles at `time` seconds into each emission cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
    void Visit(Fields& f);
};

// A number picked uniformly from [min, max]. Authored as a number or [min, max].
struct ParticleRange {
    float min = 0;
    float max = 0;
    float Pick(std::mt19937& rng) const;
    static void ReadField(Fields& f, const Json& j, ParticleRange& v);
};

// A colour picked between two colours. Authored as a colour or [colour, colour].
struct ParticleColorRange {
    Color min;
    Color max;
    Color Pick(std::mt19937& rng) const;
    static void ReadField(Fields& f, const Json& j, ParticleColorRange& v);
};

// A colour at a share (0..1) of a particle's life; the keys multiply the start colour.
struct ParticleColorKey {
    float time = 0;
    Color color;
    void Visit(Fields& f);
};

struct ParticleSettings {
    float duration = 1;        // seconds of one emission cycle
    bool loop = false;         // start the next cycle when one ends
    bool playOnAwake = true;   // play whenever the object is enabled
    float rateOverTime = 0;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;   // emission beyond this is dropped

    ParticleRange startLifetime{1, 1};
    ParticleRange startSpeed{1, 1};
    ParticleRange startSize{0.1f, 0.1f};
    ParticleColorRange startColor;

    float direction = 90;  // degrees from +x, counter-clockwise; turns with the emitter
    float spread = 360;    // degrees of the emission cone around `direction`
    float radius = 0;      // particles start anywhere inside this circle around the emitter
    Vec2 gravity;          // metres per second squared
    float drag = 0;        // share of the velocity lost per second

    std::vector<ParticleColorKey> colorOverLife;  // none: the start colour throughout
    Curve sizeOverLife;                           // factor on the start size; none: 1

    AssetRef<Sprite> sprite;  // none: a square of the colour
    std::string sortingLayerName = "Default";  // sorts with the sprites like a sprite renderer
    int sortingOrder = 0;

    void Visit(Fields& f);
    Color ColorAt(float lifeShare) const;
    float SizeAt(float lifeShare) const;
};

}  // namespace eng
