// The sprite animation state machine of one object. Each state plays one AnimationClip and is
// named like it; a state may name the state that follows when its (non-looping) clip ends.
// Authored:
//   {"type": "Animator", "speed": 1, "defaultState": "idle",
//    "states": [{"clip": "data/anim/hero_idle.json"}, {"clip": "data/anim/hero_attack.json", "next": "idle"}]}
// Clips advance at `speed` (one speed for every state) in the frame's animation step, on the
// authored "clock": game time by default, "Real" for panels that move while the game is paused.
// Play(state) of the state already playing lets it continue; another state starts from its
// beginning. A non-looping clip without a next state stays on its last frame. Enabling the
// animator (again) starts the default state. Clip events call, in time order and once per pass,
// the named method of every component of this object that registers it.
//
// The sprite to draw is CurrentSprite(); the animator sets it on a SpriteRenderer of the object. Transform
// tracks are applied as offsets on top of whatever else moves the object.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClockNames.h"
#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {

struct AnimatorState {
    AssetRef<AnimationClip> clip;
    std::string next;  // the state after the clip ends; "" for none
    void Visit(Fields& f);
};

class Animator final : public Component {
public:
    Event<const std::string&> onSpriteChanged;

    // Plays `state` (a clip name); continues it when it is already playing. Unknown names log an
    // error and change nothing.
    void Play(const std::string& state);
    // Starts `state` at the given normalized time (0..1), even when it is already playing.
    void Play(const std::string& state, float normalizedTime);
    bool HasState(const std::string& state) const;

    const std::string& CurrentState() const;
    // Length in seconds of the current state's clip (0 with no state).
    float CurrentClipLength() const;
    // 0..1 within the current pass of the clip.
    float NormalizedTime() const;
    // Seconds into the current pass.
    float StateTime() const { return time; }
    const std::string& CurrentSprite() const { return sprite; }
    // The clip of a state, or nullptr.
    std::shared_ptr<AnimationClip> GetClip(const std::string& state) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    ClockKind Clock() const { return clock; }
    void SetClock(ClockKind value) { clock = value; }

    // Adds a state in code (tests, generated characters).
    void AddState(std::shared_ptr<AnimationClip> clip, std::string next = {});
    void SetDefaultState(std::string state) { defaultState = std::move(state); }

    // Moves the current state on by `delta` (of its clock) × speed (the AnimationSystem calls it).
    void Advance(float delta);

    void Visit(Fields& f) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        std::string next;
    };
    void ResolveStates();
    int FindState(const std::string& name) const;
    void Enter(int index, float startTime);
    // False when an event ended the pass (another state, disabled, destroyed).
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd);
    struct EventTarget {
        Ref<Component> component;
        MethodFn call;
    };
    std::shared_ptr<const std::vector<EventTarget>> TargetsOf(const std::string& method);
    bool CallEvent(const AnimationClip& clip, const AnimationEvent& event, uint64_t serial);
    void ApplyPose();
    void ClearPose();
    void SetSprite(const std::string& value);
    void ShowSprite();

    std::vector<AnimatorState> authored;
    std::string defaultState;
    float speed = 1.0f;
    ClockKind clock = ClockKind::Game;

    std::vector<State> states;
    bool resolved = false;
    int current = -1;
    float time = 0;
    bool finished = false;  // a non-looping clip with no next state reached its end
    uint64_t playSerial = 0;  // bumped by every state change, so an event that plays aborts the pass
    std::string sprite;
    // Offsets applied last, removed before the next ones are applied.
    Vec3 appliedPosition;
    Vec3 appliedRotation;
    Vec3 appliedScale{1, 1, 1};
    bool poseApplied = false;
    std::set<std::string> missingReported;  // "clip/method" already logged
    std::map<std::string, std::shared_ptr<const std::vector<EventTarget>>> eventTargets;  // by method
    size_t targetsComponentCount = 0;  // of the object when eventTargets was filled
};

}  // namespace eng
