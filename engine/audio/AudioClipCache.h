// Clips by path: each file is decoded once and shared for the run.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioClipCache {
public:
    // The cached clip, or a fresh load. A failed load is not cached (it logs at each try).
    std::shared_ptr<AudioClip> Get(const std::string& path);
    // The cached clip or null; never loads.
    std::shared_ptr<AudioClip> Find(const std::string& path) const;
    // Keeps a clip decoded elsewhere (on the load worker).
    void Put(const std::string& path, std::shared_ptr<AudioClip> clip) { clips[path] = std::move(clip); }
    size_t Size() const { return clips.size(); }
    void Clear() { clips.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

}  // namespace eng
