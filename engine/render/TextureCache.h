// Sprite textures loaded from PNG or SVG files, once per path, kept for the run; a file that
// ImagePrefetch decoded ahead is taken from there. A file that is missing, unreadable or too
// large (ImageFile::kMaxSide) logs one error line and gets a magenta/black checker in its place.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

struct TextureId {
    std::uint32_t value = 0;  // 0: no texture
    explicit operator bool() const { return value != 0; }
    bool operator==(const TextureId&) const = default;
};

struct Texture {
    std::string path;
    SDL_Texture* texture = nullptr;
    SDL_Texture* silhouette = nullptr;  // white copy for blinking, made on first use
    int width = 0;
    int height = 0;
    bool placeholder = false;
};

class TextureCache {
public:
    static constexpr int kPlaceholderSize = 64;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    TextureId Load(const std::string& path);
    const Texture* Get(TextureId id) const;
    SDL_Texture* Silhouette(TextureId id);
    size_t Count() const { return textures.size(); }

private:
    SDL_Texture* MakeTexture(SDL_Surface* surface, bool smooth);

    SDL_Renderer* renderer;
    std::vector<Texture> textures;  // TextureId.value - 1
    std::unordered_map<std::string, TextureId> byPath;
};

}  // namespace eng
