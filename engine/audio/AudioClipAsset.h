// Lets authored fields name clips by content path: AssetRef<AudioClip> ("audio/melee_hit_1.wav").
// Each file is decoded once for the run; an unreadable one logs an error naming it. Clips read
// by asynchronous loads are decoded on the load worker.
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"

namespace eng {

template <>
struct AssetLoader<AudioClip> {
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static bool IsLoaded(const std::string& path);
    static std::shared_ptr<BackgroundRead> StartRead(const std::string& path);
};

}  // namespace eng
