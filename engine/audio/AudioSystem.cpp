/*
 * Opens the run's audio device and loads its mixer groups before handing it to the caller, then
 * steps whichever device is provided once per frame by unscaled time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/content/Assets.h"
#include "engine/core/Locator.h"
#include "engine/core/World.h"

namespace eng {

std::unique_ptr<AudioDevice> AudioSystem::OpenDevice(bool headless) {
    auto device = AudioDevice::Create(headless);
    device->Mixer().Load(Content::FileOf("audio/mixer.json"));
    return device;
}

void AudioSystem::OnFrameEnd(World& world) {
    if (AudioDevice* device = Locator<AudioDevice>::Get())
        device->Update(world.GetClock().unscaledDeltaTime);
}

}  // namespace eng
