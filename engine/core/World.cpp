/*
 * Takes objects and components through their lives and runs the frame that drives them. Attaching,
 * activation, enabling and destruction end in a few shared notifiers, which run the component's
 * callbacks through GuardCallback. Flags on the component (created, enabledNotified,
 * queuedForStart, started) record how far it has come, so these paths can overlap without
 * repeating OnCreate, OnEnable or OnStart. Destroying only notifies and marks; Step frees the
 * marked memory near its end, which lets walks keep raw pointers while callbacks change the scene.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
World* g_current = nullptr;

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* c : root.GetTransform().Children()) CollectSubtree(c->GetGameObject(), out);
}
}  // namespace

World::World() : routines(clock), timers(clock) {
    previous = g_current;
    g_current = this;
}

World::~World() {
    routines.StopEverything();
    timers.Clear();
    // Freed without callbacks: components release engine resources in their destructors.
    roots.clear();
    for (auto& list : hookLists) list.clear();
    startQueue.clear();
    // Objects go before the systems and their index, so a component's destructor can still find
    // the system it releases something to.
    objects.clear();
    systemIndex.clear();
    systems.clear();
    if (g_current == this) g_current = previous;
}

World* World::Current() { return g_current; }

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    GameObject& o = CreateUnconstructed(std::move(name), parent);
    o.constructed = true;
    return o;
}

GameObject& World::CreateUnconstructed(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *obj;
    // While this is false, OnComponentAttached and OnActiveChanged leave the object alone, so a
    // loader can build the tree with no callback seeing it half made.
    o.constructed = false;
    objects.push_back(std::move(obj));
    if (parent) {
        o.transform->parent = parent->transform;
        parent->transform->children.push_back(o.transform);
        o.activeInHierarchy = parent->activeInHierarchy;
    } else {
        roots.push_back(&o);
    }
    return o;
}

// The list is a snapshot, and a nested walk takes the next slot: a Destroy called during a walk in
// slot 0 collects into slot 1. The scratch is a deque because adding a slot must not move the
// lists that outer walks still refer to.
std::vector<GameObject*>& World::AcquireTree(GameObject& root) {
    if (treeDepth == treeScratch.size()) treeScratch.emplace_back();
    std::vector<GameObject*>& tree = treeScratch[treeDepth++];
    tree.clear();
    CollectSubtree(root, tree);
    return tree;
}

// Walks below hold raw pointers: callbacks may destroy objects and components, but nothing is
// freed before the end of the frame, so a destroyed one is only skipped.
void World::FinishConstruction(GameObject& root) {
    std::vector<GameObject*>& tree = AcquireTree(root);
    // All flags are set before the first callback, so a component that an early OnCreate adds to
    // an active object further down gets its own callbacks at once; Activate then finds it done.
    for (GameObject* o : tree) o->constructed = true;
    for (size_t i = 0; i < tree.size(); ++i)
        if (tree[i]->ActiveInHierarchy()) Activate(*tree[i]);
    ReleaseTree();
}

void World::Activate(GameObject& o) {
    // Only this object's own components, as they stand now: callers walk the tree, and components
    // added by these callbacks were handled when they were attached.
    size_t n = o.components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = o.components[i].get();
        // Tested anew for each component, since a callback just run may have destroyed this one or
        // deactivated the object.
        if (c == o.transform || !c->Alive() || !o.ActiveInHierarchy()) continue;
        if (!c->created) {
            c->created = true;
            GuardCallback(*c, "OnCreate", [c] { c->OnCreate(); });
        }
        if (c->Alive() && c->enabled && o.ActiveInHierarchy()) NotifyEnabled(*c);
    }
}

void World::Deactivate(GameObject& o) {
    for (size_t i = 0; i < o.components.size(); ++i) {
        Component* c = o.components[i].get();
        if (c == o.transform || !c->Alive()) continue;
        NotifyDisabled(*c);
        // After OnDisable, so that what it starts is stopped too. This also reaches disabled
        // components, whose routines and timed calls may still be running.
        routines.StopAll(*c);
        timers.CancelAll(*c);
    }
}

void World::NotifyEnabled(Component& c) {
    if (c.enabledNotified) return;
    // Set before the call: a component that disables itself in OnEnable then still gets the
    // matching OnDisable.
    c.enabledNotified = true;
    GuardCallback(c, "OnEnable", [&c] { c.OnEnable(); });
    QueueStart(c);
}

void World::NotifyDisabled(Component& c) {
    if (!c.enabledNotified) return;
    c.enabledNotified = false;
    GuardCallback(c, "OnDisable", [&c] { c.OnDisable(); });
}

void World::QueueStart(Component& c) {
    if (c.started || c.queuedForStart) return;
    c.queuedForStart = true;
    startQueue.emplace_back(&c);
}

void World::RunStarts() {
    while (!startQueue.empty()) {
        // The batch reuses the storage of earlier frames; a nested run gets a fresh one.
        std::vector<Ref<Component>> batch;
        batch.swap(startBatch);
        batch.clear();
        batch.swap(startQueue);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when the component is then skipped as inactive, so enabling it later
            // can queue it again.
            c->queuedForStart = false;
            if (c->started || !c->IsActiveAndEnabled()) continue;
            c->started = true;
            GuardCallback(*c, "OnStart", [c] { c->OnStart(); });
        }
        batch.clear();
        startBatch.swap(batch);
    }
}

void World::OnComponentAttached(Component& c) {
    // It joins every list, as RunHook sorts out who overrides what. While a hook runs, the
    // newcomer lies past the end fixed by that run and is first looked at in the next one.
    for (auto& list : hookLists) list.push_back(&c);
    GameObject& o = c.GetGameObject();
    if (!o.constructed || !o.ActiveInHierarchy()) return;
    c.created = true;
    GuardCallback(c, "OnCreate", [&c] { c.OnCreate(); });
    if (c.Alive() && c.enabled && o.ActiveInHierarchy()) NotifyEnabled(c);
}

void World::OnActiveChanged(GameObject& object, bool was) {
    if (!object.constructed) return;
    bool now = object.ActiveInHierarchy();
    if (was == now) return;
    std::vector<GameObject*>& tree = AcquireTree(object);
    for (size_t i = 0; i < tree.size(); ++i) {
        GameObject* o = tree[i];
        if (o->destroyed) continue;
        if (now) {
            if (o->ActiveInHierarchy()) Activate(*o);
        } else {
            Deactivate(*o);
        }
    }
    ReleaseTree();
}

void World::OnEnabledChanged(Component& c) {
    GameObject& o = c.GetGameObject();
    if (!o.constructed || !o.ActiveInHierarchy() || !c.Alive()) return;
    if (c.enabled) {
        if (!c.created) {
            c.created = true;
            GuardCallback(c, "OnCreate", [&c] { c.OnCreate(); });
        }
        NotifyEnabled(c);
    } else {
        // Only OnDisable: unlike Deactivate, this path does not stop the component's routines and
        // timed calls.
        NotifyDisabled(c);
    }
}

void World::Invalidate(Object& o) { o.Invalidate(); }

// Works in two passes. The first runs the callbacks before anything is invalidated here, so an
// OnDestroy can still reach the other objects of the tree through their Refs; the second then
// invalidates them all together.
void World::MarkDestroyed(GameObject& root, bool runCallbacks) {
    std::vector<GameObject*>& tree = AcquireTree(root);
    for (GameObject* o : tree) {
        if (o->destroyed) continue;
        bool active = o->constructed && o->ActiveInHierarchy();
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c == o->transform || !c->Alive()) continue;
            if (runCallbacks && active) NotifyDisabled(*c);
            if (runCallbacks && c->created) GuardCallback(*c, "OnDestroy", [c] { c->OnDestroy(); });
            routines.StopAll(*c);
            timers.CancelAll(*c);
        }
    }
    for (GameObject* o : tree) {
        o->destroyed = true;
        for (auto& c : o->components) c->Invalidate();
        o->Invalidate();
    }
    ReleaseTree();
    if (!root.transform->Parent()) std::erase(roots, &root);
    hasGraveyard = true;
}

void World::Destroy(GameObject& object) {
    if (object.destroyed || !object.Alive()) return;
    MarkDestroyed(object, true);
}

void World::Destroy(Component& c) {
    if (!c.Alive()) return;
    if (&c == &c.GetGameObject().GetTransform()) {
        Destroy(c.GetGameObject());
        return;
    }
    GameObject& o = c.GetGameObject();
    if (o.constructed && o.ActiveInHierarchy()) NotifyDisabled(c);
    if (c.created) GuardCallback(c, "OnDestroy", [&c] { c.OnDestroy(); });
    routines.StopAll(c);
    timers.CancelAll(c);
    c.Invalidate();
    hasGraveyard = true;
}

void World::FreeDestroyed() {
    if (!hasGraveyard) return;
    hasGraveyard = false;
    // Pointers leave the lists while the components can still be asked whether they live; freeing
    // first would leave them dangling.
    for (auto& list : hookLists) std::erase_if(list, [](Component* c) { return !c->Alive(); });
    std::erase_if(roots, [](GameObject* o) { return o->destroyed; });  // e.g. unparented after Destroy
    for (auto& o : objects) {
        if (o->destroyed) continue;
        std::erase_if(o->components, [](const std::unique_ptr<Component>& c) { return !c->Alive(); });
    }
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return o->destroyed; });
}

void World::OnReparent(GameObject& object, Transform* oldParent, Transform* newParent) {
    if (!oldParent && newParent) std::erase(roots, &object);
    if (oldParent && !newParent) roots.push_back(&object);
}

int World::RootIndex(const GameObject& object) const {
    auto it = std::find(roots.begin(), roots.end(), &object);
    return static_cast<int>(it - roots.begin());
}

// The index counts after the object is taken out: with roots A, B, C, moving A to 2 gives B, C, A.
// A negative or too large index puts it last.
void World::SetRootIndex(GameObject& object, int index) {
    std::erase(roots, &object);
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, &object);
}

// For "UI/Loading/Bar", each root named UI is asked for Loading/Bar until one has it, so a
// namesake without that child does not end the search.
GameObject* World::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->destroyed || r->Name() != first) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

void World::RunHook(Hook hook) {
    static constexpr void (Component::*kFns[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                     &Component::OnLateUpdate};
    static constexpr const char* kNames[] = {"OnFixedUpdate", "OnUpdate", "OnLateUpdate"};
    int h = static_cast<int>(hook);
    void (Component::*fn)() = kFns[h];
    const uint8_t idle = static_cast<uint8_t>(1u << h);
    std::vector<Component*>& list = hookLists[h];
    // Components that do not override the hook, and dead ones, are dropped as the loop passes
    // them; a nested run (a callback stepping the world) only calls.
    bool compact = !hookRunning[h];
    hookRunning[h] = true;
    // Fixed here, so components attached by the callbacks wait for the next run. With n = 5, two
    // dropped and one attached meanwhile, kept is 3 and erasing entries 3 and 4 leaves four, the
    // newcomer last.
    size_t n = list.size(), kept = 0;
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Requiring started keeps the hooks behind OnStart. As fixed steps come before RunStarts,
        // a component started in this frame gets its first OnFixedUpdate in a later one.
        if (c->Alive() && !(c->idleHooks & idle) && c->started && c->enabled && c->owner->ActiveInHierarchy())
            GuardCallback(*c, kNames[h], [c, fn] { (c->*fn)(); });
        if (compact && c->Alive() && !(c->idleHooks & idle)) list[kept++] = c;
    }
    if (compact) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(n));
        hookRunning[h] = false;
    }
}

void World::Step(float realDelta) {
    World* outer = g_current;
    g_current = this;
    ++clock.frame;

    clock.phase = FramePhase::Input;
    for (auto& s : systems) s->OnInput(*this);

    clock.phase = FramePhase::Time;
    clock.unscaledDeltaTime = std::clamp(realDelta, 0.0f, clock.maxDeltaTime);
    clock.deltaTime = clock.unscaledDeltaTime * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.realTime += clock.unscaledDeltaTime;

    clock.phase = FramePhase::Fixed;
    clock.fixedAccumulator += clock.deltaTime;
    // Whole fixed steps are taken and the rest carried over: 0.05 s with steps of 0.02 s runs two
    // and keeps 0.01. The slack stops rounding from delaying a step that is due, and the test
    // above 0 keeps a zero step from looping forever.
    while (clock.fixedDeltaTime > 0 && clock.fixedAccumulator + 1e-9 >= clock.fixedDeltaTime) {
        clock.fixedAccumulator -= clock.fixedDeltaTime;
        clock.inFixedStep = true;
        RunHook(Hook::FixedUpdate);
        for (auto& s : systems) s->OnFixedStep(*this, clock.fixedDeltaTime);
        clock.fixedTime += clock.fixedDeltaTime;
        clock.inFixedStep = false;
    }

    clock.phase = FramePhase::Start;
    RunStarts();
    clock.phase = FramePhase::Update;
    RunHook(Hook::Update);
    clock.phase = FramePhase::Timers;
    timers.RunDue();
    clock.phase = FramePhase::Routines;
    routines.Tick(FramePhase::Routines);
    clock.phase = FramePhase::Animation;
    for (auto& s : systems) s->OnAnimate(*this, clock.deltaTime);
    clock.phase = FramePhase::LateUpdate;
    RunHook(Hook::LateUpdate);
    clock.phase = FramePhase::Render;
    for (auto& s : systems) s->OnRender(*this);
    clock.phase = FramePhase::EndOfFrame;
    routines.Tick(FramePhase::EndOfFrame);
    clock.phase = FramePhase::Cleanup;
    FreeDestroyed();
    for (auto& s : systems) s->OnFrameEnd(*this);
    clock.phase = FramePhase::Outside;
    g_current = outer;
}

void World::StepFrames(int frames, float delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

// At a time scale of 0.5, one second takes 120 frames of 1/60 s. At scale 0 game time stands still
// and maxFrames ends the loop.
void World::StepGameSeconds(double seconds, float delta, int maxFrames) {
    double target = clock.time + seconds;
    for (int i = 0; i < maxFrames && clock.time + 1e-9 < target; ++i) Step(delta);
}

}  // namespace eng
