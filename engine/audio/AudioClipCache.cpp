#include "engine/audio/AudioClipCache.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClipCache::Get(const std::string& path) {
    auto it = clips.find(path);
    if (it != clips.end()) return it->second;
    auto clip = AudioClip::Load(path);
    if (clip) clips.emplace(path, clip);
    return clip;
}

}  // namespace eng
