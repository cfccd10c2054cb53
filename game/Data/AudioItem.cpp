/*
 * Maps the authored keys to fields and fills a per-item clip cache that PlayableClips hands out by
 * reference.
 */
#include "game/Data/AudioItem.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

SWARM_DATA(AudioItem);

void AudioItem::Visit(eng::Fields& f) {
    f.Field("ID", id);
    f.Field("Clips", clips);
    f.Field("Volume", volume);
    f.Field("fadeIn", fadeIn);
    f.Field("FadeInDuration", fadeInDuration);
    f.Field("fadeOut", fadeOut);
    f.Field("FadeOutVolume", fadeOutVolume);
    f.Field("FadeOutDuration", fadeOutDuration);
    f.Field("pitch", pitch);
    f.Field("MinPitch", minPitch);
    f.Field("MaxPitch", maxPitch);
    f.Field("Loop", loop);
}

const std::vector<std::shared_ptr<eng::AudioClip>>& AudioItem::PlayableClips() const {
    if (resolved) return playable;
    // Set whatever the loop's outcome: an item whose clips all fail keeps an empty list and is not
    // tried again, so its error lines appear once.
    resolved = true;
    for (const eng::AssetRef<eng::AudioClip>& clip : clips) {
        if (std::shared_ptr<eng::AudioClip> loaded = clip.Get())
            playable.push_back(std::move(loaded));
        else
            eng::Log::Error("audio: clip \"" + clip.Path() + "\" of \"" + id + "\" cannot be played; left out");
    }
    return playable;
}
