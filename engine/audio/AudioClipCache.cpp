/*
 * Maps the exact path string to a shared clip, so two spellings of one file would be decoded and
 * kept as separate clips.
 */
#include "engine/audio/AudioClipCache.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClipCache::Get(const std::string& path) {
    auto it = clips.find(path);
    if (it != clips.end()) return it->second;
    auto clip = AudioClip::Load(path);
    if (clip) clips.emplace(path, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClipCache::Find(const std::string& path) const {
    auto it = clips.find(path);
    return it == clips.end() ? nullptr : it->second;
}

}  // namespace eng
