// A sprite animation clip, authored as a data asset:
//   {"type": "AnimationClip", "name": "hero_attack", "length": 0.8, "loop": false,
//    "sprites":  [{"time": 0, "sprite": "sprites/hero/attack_0.png"}, ...],
//    "position": [{"time": 0, "value": [0, 0, 0]}, ...],   // offsets added to the local position
//    "rotation": [{"time": 0, "value": [0, 0, 15]}, ...],  // Euler degrees applied after the local rotation
//    "scale":    [{"time": 0, "value": [1, 1, 1]}, ...],   // factors on the local scale
//    "events":   [{"time": 0.5, "method": "OnAttack", "arg": null}]}
// The sprite track holds the sprite of the last key at or before the time; transform tracks
// interpolate linearly between keys. Events call methods registered by name (Fields::Method) on
// the components of the animated object. Without "name" the clip is named after its file.
#pragma once
#include <string>
#include <vector>

#include "engine/content/DataRegistry.h"
#include "engine/content/Fields.h"

namespace eng {

struct SpriteKey {
    float time = 0;
    std::string sprite;
    void Visit(Fields& f);
};

struct Vec3Key {
    float time = 0;
    Vec3 value;
    void Visit(Fields& f);
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    Json arg;
    void Visit(Fields& f);
};

class AnimationClip final : public DataAsset {
public:
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<SpriteKey> sprites;
    std::vector<Vec3Key> position;
    std::vector<Vec3Key> rotation;
    std::vector<Vec3Key> scale;
    std::vector<AnimationEvent> events;  // kept sorted by time

    void Visit(Fields& f) override;

    // The sprite at `time`, or "" when the clip has no sprite track.
    const std::string& SpriteAt(float time) const;
    bool HasTransformTracks() const { return !position.empty() || !rotation.empty() || !scale.empty(); }
    Vec3 PositionAt(float time) const;  // zero without keys
    Vec3 RotationAt(float time) const;  // zero without keys
    Vec3 ScaleAt(float time) const;     // one without keys
    // Sorts keys and events by time (the loader calls it; call it after building a clip in code).
    void Prepare();
};

}  // namespace eng
