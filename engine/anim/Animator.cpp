// Animator: states over clips, playback in game time, clip events, sprite and transform tracks.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

SWARM_COMPONENT(Animator);

namespace {
constexpr int kMaxPassesPerAdvance = 1000;  // a tiny looping clip cannot spin a frame forever

// Pushes a factor near zero out to ±0.0001 and keeps its sign, so ApplyPose can divide by it
// later: 0 becomes 0.0001, -0.00002 becomes -0.0001 and 0.5 stays.
float SafeFactor(float s) { return std::fabs(s) < 1e-4f ? (s < 0 ? -1e-4f : 1e-4f) : s; }
}  // namespace

void AnimatorState::Visit(Fields& f) {
    f.Field("clip", clip);
    f.Field("next", next);
}

void Animator::Visit(Fields& f) {
    f.Field("states", authored);
    f.Field("defaultState", defaultState);
    f.Field("speed", speed);
    f.Field("clock", clock);
    // An argument that is not a string is ignored. TargetsOf visits this component too, so a clip
    // event can call Play and switch the state from inside Advance.
    f.Method("Play", [this](const Json& arg) {
        if (arg.is_string()) Play(arg.get<std::string>());
    });
}

void Animator::ResolveStates() {
    if (resolved) return;
    // Set before the loop because AddState calls back into this method; set afterwards, the two
    // would recurse without end. It also means that a clip that failed to load is not tried again.
    resolved = true;
    for (const AnimatorState& s : authored) {
        std::shared_ptr<AnimationClip> clip = s.clip.Get();
        if (!clip) {
            Log::Error("Animator on '" + GetGameObject().Path() + "': cannot load the clip \"" + s.clip.Path() + "\"");
            continue;
        }
        // An unnamed clip takes its file's stem, so "data/anim/hero_idle.json" becomes the state
        // "hero_idle". The name is written into the clip itself, since AddState and the error
        // messages read it from there.
        if (clip->name.empty()) clip->name = std::filesystem::path(s.clip.Path()).stem().string();
        AddState(clip, s.next);
    }
}

void Animator::AddState(std::shared_ptr<AnimationClip> clip, std::string next) {
    // Authored states go in first, so they keep the lowest indices and win over a state of the
    // same name added in code.
    ResolveStates();
    if (!clip) return;
    if (FindState(clip->name) >= 0) {
        Log::Error("Animator on '" + GetGameObject().Path() + "': two states named \"" + clip->name + "\"");
        return;
    }
    std::string name = clip->name;
    states.push_back({std::move(name), std::move(clip), std::move(next)});
}

int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(const std::string& state) const {
    // States are loaded on first use, so even a const query may have to fill the list before it
    // can answer.
    const_cast<Animator*>(this)->ResolveStates();
    return FindState(state) >= 0;
}

std::shared_ptr<AnimationClip> Animator::GetClip(const std::string& state) const {
    const_cast<Animator*>(this)->ResolveStates();
    int i = FindState(state);
    return i < 0 ? nullptr : states[static_cast<size_t>(i)].clip;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current < 0 ? none : states[static_cast<size_t>(current)].name;
}

float Animator::CurrentClipLength() const { return current < 0 ? 0.0f : states[static_cast<size_t>(current)].clip->length; }

float Animator::NormalizedTime() const {
    float length = CurrentClipLength();
    return length > 0 ? std::clamp(time / length, 0.0f, 1.0f) : 0.0f;
}

void Animator::Play(const std::string& state) {
    ResolveStates();
    int i = FindState(state);
    if (i < 0) {
        Log::Error("Animator on '" + GetGameObject().Path() + "': no state \"" + state + "\"");
        return;
    }
    if (i == current) return;  // the playing state goes on where it is
    Enter(i, 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    ResolveStates();
    int i = FindState(state);
    if (i < 0) {
        Log::Error("Animator on '" + GetGameObject().Path() + "': no state \"" + state + "\"");
        return;
    }
    // Unlike the other overload this always enters, which restarts a state already playing. With a
    // clip of 2 seconds, 0.25 starts at 0.5 seconds and 3 is clamped to the end.
    Enter(i, std::clamp(normalizedTime, 0.0f, 1.0f) * states[static_cast<size_t>(i)].clip->length);
}

// The one place where a state begins. The fields are set before the pose and the sprite because
// SetSprite invokes onSpriteChanged, whose listeners may query this animator or call Play again.
// The new serial tells a CallEvent further up the stack that its pass is over.
void Animator::Enter(int index, float startTime) {
    current = index;
    time = startTime;
    finished = false;
    ++playSerial;
    ApplyPose();
    SetSprite(states[static_cast<size_t>(index)].clip->SpriteAt(time));
}

// The components of the object that register `method`, found once per method while the
// object keeps the same components (not by visiting every component at every event).
std::shared_ptr<const std::vector<Animator::EventTarget>> Animator::TargetsOf(const std::string& method) {
    const auto& components = GetGameObject().Components();
    bool changed = components.size() != targetsComponentCount;
    for (auto& [name, targets] : eventTargets)
        for (const EventTarget& t : *targets) changed = changed || !t.component;
    // The cache is dropped as a whole when the component count differs or a cached target has
    // died; otherwise lookups by method name are reused.
    if (changed) {
        eventTargets.clear();
        targetsComponentCount = components.size();
    }
    // An empty result is cached too, so a method that no component registers is not searched for
    // at every event.
    auto& slot = eventTargets[method];
    if (!slot) {
        auto found = std::make_shared<std::vector<EventTarget>>();
        for (auto& c : components) {
            Fields finder(method);
            c->Visit(finder);
            if (MethodFn fn = finder.FoundMethod()) found->push_back({Ref<Component>(c.get()), std::move(fn)});
        }
        slot = std::move(found);
    }
    return slot;
}

bool Animator::CallEvent(const AnimationClip& clip, const AnimationEvent& e, uint64_t serial) {
    // The called method may destroy this animator, so its survival is tested through a ref before
    // a member is touched.
    Ref<Animator> self(this);
    auto targets = TargetsOf(e.method);  // held: a call may change the components
    for (const EventTarget& target : *targets) {
        if (!target.component) continue;
        try {
            target.call(e.arg);
        } catch (...) {
            LogCallbackFailure("Animation event " + e.method, DescribeOwner(*target.component));
        }
        // The order matters: self comes first because the other two tests read members. A changed
        // serial means that another state was entered, even the same one restarted, and the
        // remaining targets are then skipped as well.
        if (!self || !IsActiveAndEnabled() || playSerial != serial) return false;
    }
    if (targets->empty() && missingReported.insert(clip.name + "/" + e.method).second)
        Log::Error("Animator on '" + GetGameObject().Path() + "': clip \"" + clip.name + "\" calls \"" + e.method +
                   "\", which no component of the object has");
    return true;
}

// Covers from <= time < to, so an event exactly at `to` waits for the next call, which starts
// there, and fires once. For a step from 0.1 to 0.2, an event at 0.2 is left to the following
// step. At the clip's end no later call would reach it, so includeEnd takes it in. The break
// relies on clip.events being sorted by time.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd) {
    uint64_t serial = playSerial;
    for (const AnimationEvent& e : clip.events) {
        if (e.time < from) continue;
        if (e.time > to || (e.time == to && !includeEnd)) break;
        if (!CallEvent(clip, e, serial)) return false;
    }
    return true;
}

void Animator::Advance(float delta) {
    if (current < 0 || finished) return;
    float step = delta * std::max(speed, 0.0f);
    if (step <= 0) return;
    Ref<Animator> self(this);
    for (int pass = 0; step > 0 && pass < kMaxPassesPerAdvance; ++pass) {
        const State& st = states[static_cast<size_t>(current)];
        std::shared_ptr<AnimationClip> clip = st.clip;  // an event may replace the state list entry
        float length = clip->length;
        float to = time + step;
        if (to < length) {
            if (!FireEvents(*clip, time, to, false)) return;
            time = to;
            break;
        }
        // When an event ends the pass, nothing more is written: Enter or OnDisable has already set
        // the time, pose and sprite, or the animator is gone.
        if (!FireEvents(*clip, time, length, true)) return;
        step = to - length;
        if (clip->loop) {
            time = 0;
            continue;
        }
        int next = st.next.empty() ? -1 : FindState(st.next);
        if (!st.next.empty() && next < 0)
            Log::Error("Animator on '" + GetGameObject().Path() + "': no state \"" + st.next + "\" after \"" + st.name + "\"");
        // A missing follower is treated like none: the time stays at the clip's end and `finished`
        // stops further advances until Enter or OnDisable resets it.
        if (next < 0) {
            time = length;
            finished = true;
            break;
        }
        // The rest of the step is played in the new state. Enter can run onSpriteChanged
        // listeners, so the animator may be destroyed or disabled on return.
        Enter(next, 0);
        if (!self || !IsActiveAndEnabled()) return;
    }
    if (current < 0) return;
    const AnimationClip& clip = *states[static_cast<size_t>(current)].clip;
    if (clip.loop && time >= clip.length) time = std::fmod(time, clip.length);
    ApplyPose();
    SetSprite(clip.SpriteAt(time));
}

// Replaces the offset applied last with the current one and leaves what other code did to the
// transform in place. If an object stands at x = 6 with an applied offset of 1, a new offset of 3
// moves it to 6 - 1 + 3 = 8. A state without tracks uses neutral offsets, which takes the old ones
// off.
void Animator::ApplyPose() {
    Vec3 position, rotation, scale{1, 1, 1};
    bool tracks = current >= 0 && states[static_cast<size_t>(current)].clip->HasTransformTracks();
    if (tracks) {
        const AnimationClip& clip = *states[static_cast<size_t>(current)].clip;
        position = clip.PositionAt(time);
        rotation = clip.RotationAt(time);
        scale = clip.ScaleAt(time);
    }
    if (!tracks && !poseApplied) return;
    if (poseApplied && position == appliedPosition && rotation == appliedRotation && scale == appliedScale) return;
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() - appliedPosition + position);
    // The old offset was multiplied on the right, so its inverse must go on the right too, before
    // the new one.
    t.SetLocalRotation(t.LocalRotation() * Quat::Euler(appliedRotation).Inverse() * Quat::Euler(rotation));
    Vec3 s = t.LocalScale();
    Vec3 old{SafeFactor(appliedScale.x), SafeFactor(appliedScale.y), SafeFactor(appliedScale.z)};
    Vec3 now{SafeFactor(scale.x), SafeFactor(scale.y), SafeFactor(scale.z)};
    t.SetLocalScale({s.x / old.x * now.x, s.y / old.y * now.y, s.z / old.z * now.z});
    appliedPosition = position;
    appliedRotation = rotation;
    // The adjusted factor is stored, not the authored one, so the next division removes exactly
    // what was multiplied in. A track scale of 0 shrinks 1 to 0.0001, and dividing by 0.0001 later
    // restores 1.
    appliedScale = now;
    poseApplied = tracks;
}

void Animator::ClearPose() {
    if (!poseApplied) return;
    // With no current state ApplyPose sees no tracks and removes the offsets. It returns early
    // when they are already neutral, so the fields are reset here as well.
    int keep = current;
    current = -1;
    ApplyPose();
    current = keep;
    appliedPosition = {};
    appliedRotation = {};
    appliedScale = {1, 1, 1};
    poseApplied = false;
}

void Animator::SetSprite(const std::string& value) {
    if (value == sprite) return;
    // Stored before listeners run, so CurrentSprite already agrees with the value they receive.
    sprite = value;
    ShowSprite();
    onSpriteChanged.Invoke(sprite);
}

// A clip without sprite keys reports "": the sprite shown stays.
void Animator::ShowSprite() {
    if (sprite.empty()) return;
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

// A sprite renderer added after the animator exists by now.
void Animator::OnStart() { ShowSprite(); }

void Animator::OnEnable() {
    if (auto* system = GetWorld().GetSystem<AnimationSystem>()) system->Add(*this);
    // Must come before the test for an empty list, which would otherwise see no authored states on
    // the first enable.
    ResolveStates();
    if (current >= 0 || states.empty()) return;  // already asked for a state this activation
    int start = defaultState.empty() ? 0 : FindState(defaultState);
    if (start < 0) {
        Log::Error("Animator on '" + GetGameObject().Path() + "': no default state \"" + defaultState + "\"");
        start = 0;
    }
    Enter(start, 0);
}

void Animator::OnDisable() {
    if (auto* system = GetWorld().GetSystem<AnimationSystem>()) system->Remove(*this);
    // The pose comes off first, so a disabled object keeps no animation offset. Clearing `current`
    // then lets the next OnEnable start the default state.
    ClearPose();
    current = -1;
    finished = false;
    time = 0;
}

}  // namespace eng
