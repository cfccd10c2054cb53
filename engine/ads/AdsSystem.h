// Plugs the ads library into the frame loop: its callbacks are delivered once per frame, at the
// input step, on the main thread.
#pragma once
#include <memory>

#include "engine/ads/MobileAds.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"

namespace eng::ads {

class AdsSystem final : public EngineSystem {
public:
    void OnInput(World& world) override { MobileAds::Pump(world); }
};

inline AdsSystem* InstallAds(World& world) {
    if (AdsSystem* existing = world.GetSystem<AdsSystem>()) return existing;
    return world.AddSystem(std::make_unique<AdsSystem>());
}

}  // namespace eng::ads
