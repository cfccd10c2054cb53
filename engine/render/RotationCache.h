// Turned and flipped copies of textures for renderers that turn on the CPU (SDL's software
// renderer makes a new rotated surface for every turned or flipped copy it draws). A copy is
// made once per texture, angle step and flip, at the texture's own resolution, and then drawn
// upright, which the software renderer blits directly; each copy is cropped to its visible
// pixels, so its blit costs no more than the upright sprite's. Copies unused in a frame are
// dropped first when the cache outgrows its budget.
#pragma once
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class RotationCache {
public:
    // Angles are rounded to this step (degrees): at most a quarter degree off.
    static constexpr float kAngleStep = 0.5f;
    static constexpr std::size_t kBudgetBytes = std::size_t(96) << 20;
    // Enlarged sprites get copies enlarged by a power of this, up to kMaxZoom.
    static constexpr float kZoomStep = 1.25f;
    static constexpr float kMaxZoom = 4.0f;

    struct Turned {
        SDL_Texture* texture = nullptr;  // null: not cached, draw the source as it is
        int width = 0;                   // the copy's size in texture pixels
        int height = 0;
        float left = 0;                  // its top left corner from the turned source's centre
        float top = 0;
        float zoom = 1;                  // copy pixels per texture pixel
    };

    explicit RotationCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~RotationCache();
    RotationCache(const RotationCache&) = delete;
    RotationCache& operator=(const RotationCache&) = delete;

    // The rounded angle in [0, 360) that Get turns by.
    static float Snap(float degrees);
    // `source` (the whole texture, width x height) flipped, then turned clockwise by
    // Snap(degrees) about its centre, for drawing at `scale` canvas pixels per texture pixel.
    // Made on first use in the frame the renderer is drawing; null beyond kMaxZoom.
    Turned Get(SDL_Texture* source, int width, int height, float degrees, bool flipX, bool flipY, float scale);
    // Marks a new frame: copies used before it may be dropped. Sources must live as long as
    // the cache (the texture caches keep theirs for the device's life).
    void NextFrame() { ++frame; }

    std::size_t Count() const { return entries.size(); }
    std::size_t Bytes() const { return bytes; }
    std::uint64_t Made() const { return made; }

private:
    struct Key {
        SDL_Texture* source;
        int step;
        int flip;
        int zoomStep;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Turned turned;
        std::uint64_t lastUsed = 0;
    };
    Turned Make(SDL_Texture* source, int width, int height, float degrees, int flip, float zoom);
    // Replaces the target texture of `t` by a copy of its visible pixels.
    void Crop(Turned& t);
    void DropUnused();

    SDL_Renderer* renderer;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::size_t bytes = 0;
    std::uint64_t frame = 1;
    std::uint64_t made = 0;
};

}  // namespace eng
