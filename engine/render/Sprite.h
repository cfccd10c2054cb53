// A sprite asset: an image file under content/ (PNG or SVG) named by its content path. Authored
// sprite fields are AssetRef<Sprite>; the texture itself is loaded by the render device that
// draws it, so one Sprite serves every device.
#pragma once
#include <memory>
#include <string>

#include "engine/content/Assets.h"

namespace eng {

struct Sprite {
    std::string path;  // as authored, e.g. "sprites/ui/coin.svg"
    std::string file;  // the file to load: the content file, or `path` itself when absolute
};

// One Sprite per path for the run. A missing file still gives a Sprite: the texture cache logs
// it and draws its placeholder, so the gap shows on screen.
template <>
struct AssetLoader<Sprite> {
    static std::shared_ptr<Sprite> Load(const std::string& path);
};

}  // namespace eng
