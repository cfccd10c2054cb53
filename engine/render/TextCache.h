// Text drawn with SDL_ttf, one slot per piece of text on screen. A slot keeps its rendered texture
// until its string, size, wrap width or horizontal alignment changes, and renders lazily at its next
// draw, so an unchanged text, or one never drawn (headless), costs no rasterization. Colour is
// applied at draw time and never re-renders. A missing font logs one error line and texts draw
// as boxes.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    int size = 24;          // canvas pixels
    Color color;
    float wrapWidth = 0;    // canvas pixels; 0 breaks lines only at '\n'
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

struct TextId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no text
    explicit operator bool() const { return generation != 0; }
    bool operator==(const TextId&) const = default;
};

class TextCache {
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextCache(SDL_Renderer* renderer, std::string fontPath = kDefaultFontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    TextId Create();
    void Release(TextId id);
    bool Exists(TextId id) const;
    void Set(TextId id, std::string_view text, const TextStyle& style);
    // Drawn inside `box` (canvas pixels) by the slot's alignment.
    void Draw(TextId id, const SDL_FRect& box);
    // Rendered size in canvas pixels (renders now if needed); 0 x 0 for an empty text.
    Vec2 Size(TextId id);

    // Drops every font and rendered texture; texts render again with the new font.
    void SetFontPath(std::string path);
    // Texts rendered since this cache was made; for tests and benchmarks.
    std::uint64_t Rasterizations() const { return rasterizations; }

private:
    struct Slot {
        std::uint32_t generation = 1;
        bool live = false;
        bool dirty = false;
        std::string text;
        TextStyle style;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    Slot* Find(TextId id);
    const Slot* Find(TextId id) const;
    TTF_Font* FontFor(int size);
    void Rasterize(Slot& slot);
    void DrawBoxes(const Slot& slot, const SDL_FRect& box);
    void DropTexture(Slot& slot);

    SDL_Renderer* renderer;
    std::string fontPath;
    bool ttfStarted = false;
    bool fontFailed = false;
    std::map<int, TTF_Font*> fonts;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t rasterizations = 0;
};

}  // namespace eng
