/*
 * Carries an amount of a resource to a target as a flying marker and credits it on arrival. Fly
 * shows the model registered for the resource and starts a tween; Finish tells the listeners, adds
 * the amount, hides the model and returns the marker to the pool. The value, destination and
 * listeners belong to one flight at a time. Listeners must be added after the marker is enabled,
 * since enabling clears them.
 */
#include "game/UI/FlyResources.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/Transform.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"

SWARM_COMPONENT(FlyResources);

void FlyResources::ResourceItem::Visit(eng::Fields& f) {
    f.Field("ID", ID);
    f.Field("Model", Model);
}

void FlyResources::ResourceList::ReadField(eng::Fields& f, const eng::Json& j, ResourceList& list) {
    if (!j.is_array()) return f.Error("expected an array");
    // Sized once before reading, so no element moves after its references were queued.
    list.items.assign(j.size(), ResourceItem{});
    for (size_t i = 0; i < j.size(); ++i) f.Read(j[i], list.items[i]);
}

void FlyResources::Visit(eng::Fields& f) {
    f.Field("resourcesList", resourcesList);
    f.Field("flyAnimations", flyAnimations);
    f.Field("onFinish", onFinish);
}

void FlyResources::OnEnable() { onFinish.RemoveAllListeners(); }

void FlyResources::Init() {
    poolManager = ServicesManager::Instance->Get<PoolManager>();
    playerManager = ServicesManager::Instance->Get<PlayerManager>();
    for (const ResourceItem& item : resourcesList.items) {
        // A repeated ID keeps its first model; the later one is still hidden below, but Fly does
        // not show it.
        resources.try_emplace(item.ID, item.Model);
        if (eng::GameObject* model = item.Model.Get()) model->SetActive(false);
    }
    initialized = true;
}

void FlyResources::Fly(eng::Vec2 startPoint, eng::Transform* target, int amount, float duration,
                       const std::string& resourceID) {
    if (!initialized) Init();
    value = amount;
    auto it = resources.find(resourceID);
    // An unknown ID still pays: the listeners run and the amount is added at once, without a
    // flight.
    if (it == resources.end()) {
        eng::Log::Info("Fly resources doesnt has: " + resourceID);
        onFinish.Invoke(value);
        playerManager->AddResources(resourceID, value);
        if (PoolManager* pool = poolManager.Get()) pool->ReturnFlyResource(this);
        return;
    }
    if (eng::GameObject* model = it->second.Get()) model->SetActive(true);
    destination = target;
    GetTransform().SetPosition(eng::Vec3(startPoint.x, startPoint.y, 0));
    // Without a target the marker stays where it starts for the whole duration and then pays out.
    lastDestination = target ? target->Position() : GetTransform().Position();
    StartRoutine(FlyRoutine(duration, resourceID));
}

eng::Routine FlyResources::FlyRoutine(float duration, std::string resourceID) {
    eng::Vec3 start = GetTransform().Position();
    // The marker template has at least one curve; without one the approach is linear.
    const eng::Curve* curve =
        flyAnimations.empty() ? nullptr : &flyAnimations[size_t(eng::Random::Range(0, int(flyAnimations.size())))];
    eng::Easing easing = eng::Ease::Linear;
    // Clamping keeps the marker between start and target: a curve value of 1.2 counts as 1. The
    // captured pointer leads into flyAnimations, so that list must not change during the flight.
    if (curve) easing = [curve](float share) { return std::clamp(curve->Evaluate(share), 0.0f, 1.0f); };
    return eng::RunTween({.duration = duration,
                          .easing = std::move(easing),
                          .onUpdate =
                              [this, start](float k) {
                                  // Read every frame: the marker follows a moving target along the
                                  // straight line to it, and lands where it last stood if it is gone.
                                  if (eng::Transform* target = destination.Get()) lastDestination = target->Position();
                                  // From x 0 to x 8, k = 0.25 gives 2; if the target has moved to
                                  // 12 by then, the same k gives 3.
                                  GetTransform().SetPosition(start + (lastDestination - start) * k);
                              },
                          .onComplete = [this, resourceID] { Finish(resourceID); }});
}

void FlyResources::Finish(const std::string& resourceID) {
    onFinish.Invoke(value);
    playerManager->AddResources(resourceID, value);
    onFinish.RemoveAllListeners();
    auto it = resources.find(resourceID);
    // Hidden now because the next flight may show another resource's model.
    if (it != resources.end())
        if (eng::GameObject* model = it->second.Get()) model->SetActive(false);
    // Returned last, since from here on the marker is the pool's to hand out again.
    if (PoolManager* pool = poolManager.Get()) pool->ReturnFlyResource(this);
}
