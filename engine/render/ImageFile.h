// Reading sprite image files (PNG, SVG, and whatever else SDL_image reads) into surfaces, with
// the size an image may have capped before it is decoded: an SVG or PNG that declares a huge
// size (width/height or viewBox; the PNG header) is refused without decoding it, and a decoded
// image beyond the cap is dropped. Safe on any thread: it touches no renderer.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

class ImageFile {
public:
    static constexpr int kMaxSide = 4096;

    struct Size {
        double width = 0;
        double height = 0;
    };

    // The size the file's bytes declare (an SVG's width/height, else its viewBox; a PNG's
    // header), or nothing when they declare none that can be read.
    static std::optional<Size> DeclaredSize(std::string_view bytes);

    // Reads and decodes `path`. Null with `error` set when the file is missing, not an image,
    // or larger than kMaxSide on a side (declared or decoded).
    static SDL_Surface* Load(const std::string& path, std::string& error);
    // The same for bytes already read; `path` names them (and its extension their format).
    static SDL_Surface* Decode(const std::string& path, std::string_view bytes, std::string& error);
};

}  // namespace eng
