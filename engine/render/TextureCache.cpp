// Loading sprites through ImageFile (SDL_image, with the size cap), their placeholders and their
// white silhouettes.
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ImagePrefetch.h"

namespace eng {

namespace {

// Gives each image path one texture and a lasting id, and makes white silhouettes on request. Load
// looks the path up, decodes the image or falls back to a checker, and records the outcome either
// way, so a path that failed is neither read nor logged again by it. Entries are only added, which
// keeps ids valid as positions in the list. Silhouette reads the file once more when a sprite
// first needs one. The renderer must outlive the cache, as the destructor destroys textures made
// on it.
constexpr int kCheckerCell = 8;

SDL_Surface* MakePlaceholderSurface() {
    const int size = TextureCache::kPlaceholderSize;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    for (int y = 0; y < size; y += kCheckerCell) {
        for (int x = 0; x < size; x += kCheckerCell) {
            SDL_Rect cell{x, y, kCheckerCell, kCheckerCell};
            // The cell at (8, 0) gives 1 and is black; the one at (8, 8) gives 2 and is magenta.
            SDL_FillRect(s, &cell, ((x + y) / kCheckerCell) % 2 ? black : magenta);
        }
    }
    return s;
}

// Same alpha, every colour channel at full: drawn over a sprite it flashes it toward white.
SDL_Surface* MakeSilhouetteSurface(SDL_Surface* source) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // In ARGB8888 the alpha is the top byte, which the mask leaves alone: 0x80102030 becomes
        // 0x80FFFFFF.
        for (int x = 0; x < s->w; ++x) row[x] |= 0x00FFFFFFu;
    }
    SDL_UnlockSurface(s);
    return s;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer) {
    IMG_Init(IMG_INIT_PNG);
}

TextureCache::~TextureCache() {
    for (Texture& t : textures) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        if (t.silhouette) SDL_DestroyTexture(t.silhouette);
    }
}

SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface, bool smooth) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

TextureId TextureCache::Load(const std::string& path) {
    if (auto it = byPath.find(path); it != byPath.end()) return it->second;

    Texture entry;
    entry.path = path;
    std::string error;
    bool queued = false;
    SDL_Surface* surface = ImagePrefetch::Take(path, error, queued);
    // Once queued is set the prefetched result is final, even a null one; the file is not read a
    // second time.
    if (!queued) surface = ImageFile::Load(path, error);
    if (surface) {
        entry.texture = MakeTexture(surface, true);
        if (entry.texture) {
            entry.width = surface->w;
            entry.height = surface->h;
        }
        if (!entry.texture) error = SDL_GetError();
        SDL_FreeSurface(surface);
    }
    if (!entry.texture) {
        Log::Error("Sprite could not be loaded: " + path + " (" + error + ")");
        SDL_Surface* checker = MakePlaceholderSurface();
        if (checker) {
            entry.texture = MakeTexture(checker, false);
            SDL_FreeSurface(checker);
        }
        // Set even if the checker itself could not be made, so such an entry has a size but a null
        // texture.
        entry.width = entry.height = kPlaceholderSize;
        entry.placeholder = true;
    }
    textures.push_back(std::move(entry));
    // Taken after the push, so the first id is 1 and 0 stays free for no texture.
    TextureId id{static_cast<std::uint32_t>(textures.size())};
    byPath.emplace(path, id);
    return id;
}

// The pointer leads into the vector, and a later Load can move the entries, so it must not be
// kept.
const Texture* TextureCache::Get(TextureId id) const {
    if (!id || id.value > textures.size()) return nullptr;
    return &textures[id.value - 1];
}

SDL_Texture* TextureCache::Silhouette(TextureId id) {
    if (!id || id.value > textures.size()) return nullptr;
    Texture& t = textures[id.value - 1];
    if (t.silhouette || !t.texture) return t.silhouette;
    // Sprites rarely blink, so the source is read again here rather than kept for every sprite.
    std::string error;
    SDL_Surface* source = t.placeholder ? nullptr : ImageFile::Load(t.path, error);
    // A placeholder, or a file gone or resized since it was loaded, gets a solid white rectangle
    // of the texture's size instead.
    if (!source || source->w != t.width || source->h != t.height) {
        if (source) SDL_FreeSurface(source);
        source = SDL_CreateRGBSurfaceWithFormat(0, t.width, t.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!source) return nullptr;
        SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, 255, 255, 255, 255));
    }
    SDL_Surface* white = MakeSilhouetteSurface(source);
    SDL_FreeSurface(source);
    if (!white) return nullptr;
    // Same filtering as the sprite itself, so the edges of the two match.
    t.silhouette = MakeTexture(white, !t.placeholder);
    SDL_FreeSurface(white);
    return t.silhouette;
}

}  // namespace eng
