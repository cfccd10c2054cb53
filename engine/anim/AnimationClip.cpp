// AnimationClip: authored tracks and their sampling.
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace eng {

SWARM_DATA(AnimationClip);

void SpriteKey::Visit(Fields& f) {
    f.Field("time", time);
    f.Field("sprite", sprite);
}

void Vec3Key::Visit(Fields& f) {
    f.Field("time", time);
    f.Field("value", value);
}

void AnimationEvent::Visit(Fields& f) {
    f.Field("time", time);
    f.Field("method", method);
    f.Field("arg", arg);
}

void AnimationClip::Visit(Fields& f) {
    f.Field("name", name);
    f.Field("length", length);
    f.Field("loop", loop);
    f.Field("sprites", sprites);
    f.Field("position", position);
    f.Field("rotation", rotation);
    f.Field("scale", scale);
    f.Field("events", events);
    // The checks and sorting below change the clip or report errors, so they run only when
    // loading.
    if (f.GetMode() != Fields::Mode::Load) return;
    // Written as a negation so that NaN is caught as well as zero and negative lengths.
    if (!(length > 0)) {
        f.Error("\"length\" must be above 0");
        length = 1.0f;
    }
    for (const AnimationEvent& e : events)
        if (e.method.empty()) f.Error("an event needs a \"method\"");
    Prepare();
}

// The samplers stop at the first later key and so rely on this order. The sort is stable: keys
// with equal times keep their authored order.
void AnimationClip::Prepare() {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(sprites.begin(), sprites.end(), byTime);
    std::stable_sort(position.begin(), position.end(), byTime);
    std::stable_sort(rotation.begin(), rotation.end(), byTime);
    std::stable_sort(scale.begin(), scale.end(), byTime);
    std::stable_sort(events.begin(), events.end(), byTime);
}

const std::string& AnimationClip::SpriteAt(float time) const {
    static const std::string none;
    if (sprites.empty()) return none;
    const SpriteKey* at = &sprites.front();
    // With keys at 0, 0.2 and 0.4, time 0.3 gives the sprite of 0.2. A time before the first key
    // gives the first sprite, and among equal times the last key wins.
    for (const SpriteKey& k : sprites) {
        if (k.time > time) break;
        at = &k;
    }
    return at->sprite;
}

namespace {
// Times outside the keys hold the first or last value. Between keys at 0 (value 0) and 0.5 (value
// 10), time 0.2 is 0.4 of the way and gives 4.
Vec3 Sample(const std::vector<Vec3Key>& keys, float time, Vec3 fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Vec3Key& b = keys[i];
        if (time > b.time) continue;
        const Vec3Key& a = keys[i - 1];
        float span = b.time - a.time;
        return span > 0 ? Vec3::Lerp(a.value, b.value, (time - a.time) / span) : b.value;
    }
    return keys.back().value;
}
}  // namespace

Vec3 AnimationClip::PositionAt(float time) const { return Sample(position, time, {}); }
Vec3 AnimationClip::RotationAt(float time) const { return Sample(rotation, time, {}); }
// Scale is a factor, so a missing track must give ones; zeros would shrink the object to nothing.
Vec3 AnimationClip::ScaleAt(float time) const { return Sample(scale, time, {1, 1, 1}); }

}  // namespace eng
