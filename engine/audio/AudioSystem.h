// Hooks audio into the frame loop: at the end of every frame the provided AudioDevice advances by
// the real frame delta (sound plays on while game time stands still). The device itself is an
// engine-wide back end reached through Locator<AudioDevice>.
#pragma once
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

namespace eng {

class AudioSystem : public EngineSystem {
public:
    // The device for a run: null when headless, else OpenAL or null (one information line),
    // with the output groups of content/audio/mixer.json.
    static std::unique_ptr<AudioDevice> OpenDevice(bool headless);

    void OnFrameEnd(World& world) override;
};

}  // namespace eng
