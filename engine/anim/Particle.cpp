/*
 * Draws random start values for particles, evaluates their colour and size over life, and maps the
 * settings to authored fields. The generator belongs to the caller, so each Pick advances its
 * sequence. A single authored value is stored as a range with equal ends, which lets Pick treat
 * both forms alike.
 */
#include "engine/anim/Particle.h"

#include <algorithm>

namespace eng {

namespace {
float Uniform01(std::mt19937& rng) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng); }
}  // namespace

void ParticleBurst::Visit(Fields& f) {
    f.Field("time", time);
    f.Field("count", count);
}

// For [2, 6] a draw of 0.25 gives 3. Equal ends still consume a draw.
float ParticleRange::Pick(std::mt19937& rng) const { return min + (max - min) * Uniform01(rng); }

void ParticleRange::ReadField(Fields& f, const Json& j, ParticleRange& v) {
    if (j.is_number()) {
        v.min = v.max = j.get<float>();
        return;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        v.min = j[0].get<float>();
        v.max = j[1].get<float>();
        return;
    }
    f.Error("expected a number or [min, max]");
}

// One draw serves all channels, so the result is a blend of the two colours and not a mix of
// unrelated channel values.
Color ParticleColorRange::Pick(std::mt19937& rng) const { return Color::Lerp(min, max, Uniform01(rng)); }

void ParticleColorRange::ReadField(Fields& f, const Json& j, ParticleColorRange& v) {
    // Two colours, each "#rrggbb" or [r, g, b, a]; anything else is read as one colour.
    bool pair = j.is_array() && j.size() == 2 && (j[0].is_string() || j[0].is_array());
    // An [r, g, b, a] array cannot be mistaken for a pair: it has four entries, and they are
    // numbers.
    if (pair) {
        f.Read(j[0], v.min);
        f.Read(j[1], v.max);
        return;
    }
    f.Read(j, v.min);
    v.max = v.min;
}

void ParticleColorKey::Visit(Fields& f) {
    f.Field("time", time);
    f.Field("color", color);
}

void ParticleSettings::Visit(Fields& f) {
    f.Field("duration", duration);
    f.Field("loop", loop);
    f.Field("playOnAwake", playOnAwake);
    f.Field("rateOverTime", rateOverTime);
    f.Field("bursts", bursts);
    f.Field("maxParticles", maxParticles);
    f.Field("startLifetime", startLifetime);
    f.Field("startSpeed", startSpeed);
    f.Field("startSize", startSize);
    f.Field("startColor", startColor);
    f.Field("direction", direction);
    f.Field("spread", spread);
    f.Field("radius", radius);
    f.Field("gravity", gravity);
    f.Field("drag", drag);
    f.Field("colorOverLife", colorOverLife);
    f.Field("sizeOverLife", sizeOverLife);
    f.Field("sprite", sprite);
    f.Field("sortingLayerName", sortingLayerName);
    f.Field("sortingOrder", sortingOrder);
    // ColorAt walks the keys in order and depends on this sort. Keys set in code do not pass
    // through here and must already be ordered by time.
    if (f.GetMode() == Fields::Mode::Load)
        std::stable_sort(colorOverLife.begin(), colorOverLife.end(),
                         [](const ParticleColorKey& a, const ParticleColorKey& b) { return a.time < b.time; });
}

// Blends between the keys around lifeShare and holds the end colours outside them. With keys at
// 0.2 and 0.6, a share of 0.3 lies a quarter of the way from the first to the second.
Color ParticleSettings::ColorAt(float lifeShare) const {
    if (colorOverLife.empty()) return Color::White();
    if (lifeShare <= colorOverLife.front().time) return colorOverLife.front().color;
    for (size_t i = 1; i < colorOverLife.size(); ++i) {
        const ParticleColorKey& b = colorOverLife[i];
        if (lifeShare < b.time) {
            const ParticleColorKey& a = colorOverLife[i - 1];
            // The divisor is above zero: the checks before this one established lifeShare >=
            // a.time, and this one lifeShare < b.time.
            return Color::Lerp(a.color, b.color, (lifeShare - a.time) / (b.time - a.time));
        }
    }
    return colorOverLife.back().color;
}

float ParticleSettings::SizeAt(float lifeShare) const {
    // A curve without keys evaluates to 0, which would make the particles vanish, so it is
    // replaced by the neutral factor.
    return sizeOverLife.Empty() ? 1.0f : sizeOverLife.Evaluate(lifeShare);
}

}  // namespace eng
