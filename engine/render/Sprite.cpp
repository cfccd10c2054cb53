// Sprite assets by content path, made once each.
#include "engine/render/Sprite.h"

#include <map>

#include "engine/render/ImagePrefetch.h"

namespace eng {

std::shared_ptr<Sprite> AssetLoader<Sprite>::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    // The first call for a path fills this slot and starts the image's prefetch; later calls share
    // the Sprite. Empty paths returned earlier, so front() has a character to read.
    auto& slot = cache[path];
    if (!slot) {
        slot = std::make_shared<Sprite>(Sprite{path, path.front() == '/' ? path : Content::FileOf(path)});
        ImagePrefetch::Start(slot->file);
    }
    return slot;
}

}  // namespace eng
