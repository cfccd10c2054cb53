#include "engine/audio/AudioClipAsset.h"

#include "engine/audio/AudioClipCache.h"

namespace eng {

std::shared_ptr<AudioClip> AssetLoader<AudioClip>::Load(const std::string& path) {
    static AudioClipCache cache;
    return cache.Get(Content::FileOf(path));
}

}  // namespace eng
