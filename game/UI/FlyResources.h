// The flying-reward marker: a pooled object that flies a resource's icon from a battlefield point
// to a target (the purse on screen), following that target as it moves, and credits the resource
// to the profile when it lands. Gives itself back to the pool when the flight ends.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class PlayerManager;
class PoolManager;

class FlyResources : public eng::Component {
public:
    // The icon shown while the resource ID flies.
    struct ResourceItem {
        std::string ID;
        eng::Ref<eng::GameObject> Model;
        void Visit(eng::Fields& f);
    };

    // Raised once per flight with the amount, just before the resource is credited.
    eng::Event<int> onFinish;

    void Visit(eng::Fields& f) override;
    // Each loan starts with no listeners: one added after a flight that ended inside Fly (an id
    // without a model) would otherwise hear the next borrower's landing.
    void OnEnable() override;

    // Called on a marker just taken from the pool; `duration` in seconds of game time.
    void Fly(eng::Vec2 startPoint, eng::Transform* destination, int value, float duration, const std::string& resourceID);

private:
    // The authored list, read in place: its entries hold scene references, which are resolved
    // into the elements where they finally live.
    struct ResourceList {
        std::vector<ResourceItem> items;
        static void ReadField(eng::Fields& f, const eng::Json& j, ResourceList& list);
        static void CopyField(eng::Fields& f, const ResourceList& from, ResourceList& to) { f.Copy(from.items, to.items); }
    };

    void Init();
    eng::Routine FlyRoutine(float duration, std::string resourceID);
    void Finish(const std::string& resourceID);

    ResourceList resourcesList;
    std::vector<eng::Curve> flyAnimations;
    std::map<std::string, eng::Ref<eng::GameObject>> resources;
    int value = 0;
    eng::Ref<eng::Transform> destination;
    eng::Vec3 lastDestination;  // where the destination last stood: a destroyed one is still landed on
    eng::Ref<PoolManager> poolManager;
    PlayerManager* playerManager = nullptr;
    bool initialized = false;
};
