// Authored data of one sound or music id: its clips (one is picked at random per play), volume,
// optional fade-in and fade-out, optional random pitch and looping. Read-only at run time.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/content/DataRegistry.h"

class AudioItem : public eng::DataAsset {
public:
    void Visit(eng::Fields& f) override;

    const std::string& ID() const { return id; }
    const std::vector<eng::AssetRef<eng::AudioClip>>& Clips() const { return clips; }
    float Volume() const { return volume; }
    bool FadeIn() const { return fadeIn; }
    float FadeInDuration() const { return fadeInDuration; }
    bool FadeOut() const { return fadeOut; }
    float FadeOutVolume() const { return fadeOutVolume; }
    float FadeOutDuration() const { return fadeOutDuration; }
    bool Pitch() const { return pitch; }
    float MinPitch() const { return minPitch; }
    float MaxPitch() const { return maxPitch; }
    bool Loop() const { return loop; }

    // The clips that decode, in authored order, resolved on the first call. Each one that does
    // not is named in an error line and left out, so that a play never decodes or fails.
    const std::vector<std::shared_ptr<eng::AudioClip>>& PlayableClips() const;

private:
    std::string id;
    std::vector<eng::AssetRef<eng::AudioClip>> clips;
    float volume = 1;
    bool fadeIn = false;
    float fadeInDuration = 0;
    bool fadeOut = false;
    float fadeOutVolume = 0;
    float fadeOutDuration = 0;
    bool pitch = false;
    // Authors should pick a range around 1 (0.9 to 1.1): a negative pitch plays backwards.
    float minPitch = -1;
    float maxPitch = 1;
    bool loop = false;

    mutable bool resolved = false;
    mutable std::vector<std::shared_ptr<eng::AudioClip>> playable;
};
