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
    behaviours.clear();
    startQueue.clear();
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
    o.constructed = false;
    objects.push_back(std::move(obj));
    if (parent) {
        o.transform->parent = parent->transform;
        parent->transform->children.push_back(o.transform);
    } else {
        roots.push_back(&o);
    }
    return o;
}

void World::FinishConstruction(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    for (GameObject* o : tree) o->constructed = true;
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& ref : refs) {
        GameObject* o = ref.Get();
        if (!o || !o->ActiveInHierarchy()) continue;
        Activate(*o);
    }
}

void World::Activate(GameObject& o) {
    // Only this object's own components: callers walk the tree.
    std::vector<Ref<Component>> comps;
    for (auto& c : o.components)
        if (c.get() != o.transform) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c || !o.ActiveInHierarchy()) continue;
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
        routines.StopAll(*c);
        timers.CancelAll(*c);
    }
}

void World::NotifyEnabled(Component& c) {
    if (c.enabledNotified) return;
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
        std::vector<Ref<Component>> batch;
        batch.swap(startQueue);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            c->queuedForStart = false;
            if (c->started || !c->IsActiveAndEnabled()) continue;
            c->started = true;
            GuardCallback(*c, "OnStart", [c] { c->OnStart(); });
        }
    }
}

void World::OnComponentAttached(Component& c) {
    behaviours.push_back(&c);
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
    std::vector<GameObject*> tree;
    CollectSubtree(object, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& ref : refs) {
        GameObject* o = ref.Get();
        if (!o) continue;
        if (now) {
            if (o->ActiveInHierarchy()) Activate(*o);
        } else {
            Deactivate(*o);
        }
    }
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
        NotifyDisabled(c);
    }
}

void World::Invalidate(Object& o) { o.Invalidate(); }

void World::MarkDestroyed(GameObject& root, bool runCallbacks) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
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
    std::erase_if(behaviours, [](Component* c) { return !c->Alive(); });
    std::erase_if(roots, [](GameObject* o) { return o->destroyed; });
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

void World::SetRootIndex(GameObject& object, int index) {
    std::erase(roots, &object);
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, &object);
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (GameObject* o : roots)
        if (!o->destroyed) out.push_back(o);
    return out;
}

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

void World::ForEachBehaviour(void (Component::*fn)()) {
    const char* what = fn == &Component::OnUpdate ? "OnUpdate"
                       : fn == &Component::OnFixedUpdate ? "OnFixedUpdate"
                                                         : "OnLateUpdate";
    size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours[i];
        if (!c->started || !c->enabled || !c->Alive() || !c->GetGameObject().ActiveInHierarchy()) continue;
        GuardCallback(*c, what, [c, fn] { (c->*fn)(); });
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
    while (clock.fixedDeltaTime > 0 && clock.fixedAccumulator + 1e-9 >= clock.fixedDeltaTime) {
        clock.fixedAccumulator -= clock.fixedDeltaTime;
        clock.inFixedStep = true;
        ForEachBehaviour(&Component::OnFixedUpdate);
        for (auto& s : systems) s->OnFixedStep(*this, clock.fixedDeltaTime);
        clock.fixedTime += clock.fixedDeltaTime;
        clock.inFixedStep = false;
    }

    clock.phase = FramePhase::Start;
    RunStarts();
    clock.phase = FramePhase::Update;
    ForEachBehaviour(&Component::OnUpdate);
    clock.phase = FramePhase::Timers;
    timers.RunDue();
    clock.phase = FramePhase::Routines;
    routines.Tick(FramePhase::Routines);
    clock.phase = FramePhase::Animation;
    for (auto& s : systems) s->OnAnimate(*this, clock.deltaTime);
    clock.phase = FramePhase::LateUpdate;
    ForEachBehaviour(&Component::OnLateUpdate);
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

void World::StepGameSeconds(double seconds, float delta, int maxFrames) {
    double target = clock.time + seconds;
    for (int i = 0; i < maxFrames && clock.time + 1e-9 < target; ++i) Step(delta);
}

}  // namespace eng
