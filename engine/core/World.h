// The world: owns every scene object, runs the frame loop in its fixed order, and holds the
// routine scheduler, the timed calls, the clock and the engine systems. One world is current at
// a time (the most recently made one still alive); the static Time and component helpers use it.
//
// Frame order: input, time, fixed steps (OnFixedUpdate, systems' fixed step), OnStart, OnUpdate,
// timed calls, routines, animation, OnLateUpdate, render, end-of-frame routines, freeing.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TimerQueue.h"

namespace eng {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // Raised by the application just before it quits (the world and its objects still stand).
    Event<> onQuit;

    // The per-frame hooks. Each has its own list of components, in attach order; a component
    // whose hook turns out not to be overridden leaves that list after its first call.
    enum class Hook : uint8_t { FixedUpdate, Update, LateUpdate, Count };

    // A new active object (under `parent`, else at the root); callbacks run as components are added.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // For loaders: an object whose callbacks wait for FinishConstruction of its root.
    GameObject& CreateUnconstructed(std::string name, GameObject* parent);
    // Runs OnCreate / OnEnable over a freshly built tree, parents first.
    void FinishConstruction(GameObject& root);

    // Gone for every Ref at once; memory freed at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // One frame with the given real delta (capped).
    void Step(float realDelta);
    // Runs `frames` frames of exactly 1/60 s.
    void StepFrames(int frames, float delta = 1.0f / 60.0f);
    // Runs frames of `delta` until `seconds` of game time have passed or `maxFrames` ran.
    void StepGameSeconds(double seconds, float delta = 1.0f / 60.0f, int maxFrames = 1000000);

    Clock& GetClock() { return clock; }
    const Clock& GetClock() const { return clock; }
    RoutineScheduler& Routines() { return routines; }
    TimerQueue& Timers() { return timers; }

    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systemIndex[std::type_index(typeid(T))] = raw;
        systems.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemIndex.find(std::type_index(typeid(T)));
        return it == systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Root objects in creation order (destroyed ones excluded). Do not destroy roots while
    // iterating it: copy it first.
    const std::vector<GameObject*>& Roots() const { return roots; }
    // By slash-separated path from a root, e.g. "UI/Loading/Bar"; nullptr when absent.
    GameObject* Find(std::string_view path) const;
    size_t ObjectCount() const { return objects.size(); }

    // Called by GameObject / Component; not for game code.
    void OnComponentAttached(Component& c);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component& c);
    void Invalidate(Object& o);
    void OnReparent(GameObject& object, Transform* oldParent, Transform* newParent);
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);

private:
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void NotifyEnabled(Component& c);
    void NotifyDisabled(Component& c);
    void QueueStart(Component& c);
    void RunStarts();
    void RunHook(Hook hook);
    // A scratch list for one subtree walk; nested walks (callbacks that walk again) get their own.
    std::vector<GameObject*>& AcquireTree(GameObject& root);
    void ReleaseTree() { --treeDepth; }
    void MarkDestroyed(GameObject& object, bool runCallbacks);
    void FreeDestroyed();

    Clock clock;
    RoutineScheduler routines;
    TimerQueue timers;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<Component*> hookLists[static_cast<int>(Hook::Count)];
    bool hookRunning[static_cast<int>(Hook::Count)] = {};
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Component>> startBatch;
    std::deque<std::vector<GameObject*>> treeScratch;
    size_t treeDepth = 0;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex;
    bool hasGraveyard = false;
    World* previous = nullptr;
};

}  // namespace eng
