// A sprite file under content/ as --validate checks it: the size it declares, read before anything
// decodes it (a huge declared size must never reach the image library), and whether it decodes.
#pragma once
#include <optional>
#include <string>

namespace eng {

class SpriteFile {
public:
    // Largest side a sprite may have; a full-screen background is 1280 wide.
    static constexpr int kMaxSide = 4096;

    struct Size {
        double width = 0;
        double height = 0;
    };
    // The size from a PNG header or the root of an SVG (width/height, else its viewBox);
    // nothing when the file declares none that can be read.
    static std::optional<Size> DeclaredSize(const std::string& file);
    // What is wrong with the file, or "" when it declares a sane size and decodes to one.
    static std::string Problem(const std::string& file);
};

}  // namespace eng
