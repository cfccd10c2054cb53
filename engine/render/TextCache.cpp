// Text slots rendered through SDL_ttf: white glyphs, tinted at draw time.
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SdlColor.h"

namespace eng {

namespace {

// Turns pieces of text into white textures and draws them tinted. Set stores a text and marks its
// slot dirty; Size and Draw hand a dirty slot to Rasterize, which takes a font from FontFor and
// replaces the slot's texture. An id stays good until Release, after which Find rejects it even
// when its slot is used again. One flag, fontFailed, covers the whole cache: while it is set no
// font is handed out, and Draw shows boxes for slots without a texture until SetFontPath gives
// another file a try.
constexpr int kMaxFontSize = 512;
// Stand-in glyph box for a missing font, as fractions of the font size.
constexpr float kBoxWidth = 0.5f;
constexpr float kBoxAdvance = 0.62f;
constexpr float kBoxHeight = 0.75f;
constexpr float kLineHeight = 1.2f;

int WrappedAlign(HAlign align) {
    switch (align) {
        case HAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case HAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// Space 200 and used 80 give 0, 60 or 120. A text larger than its space gets a negative offset for
// centre and end, so it sticks out rather than shrinks. Both alignment enums are cast to this int,
// so their order must stay start, centre, end.
float AlignOffset(float space, float used, int align) {  // align: 0 start, 1 centre, 2 end
    return align == 1 ? (space - used) * 0.5f : align == 2 ? space - used : 0.0f;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer(renderer), fontPath(std::move(fontPath)) {
    ttfStarted = TTF_Init() == 0;
    if (!ttfStarted) {
        Log::Error(std::string("Text rendering could not start (") + TTF_GetError() + ")");
        fontFailed = true;
    }
}

TextCache::~TextCache() {
    for (Slot& s : slots) DropTexture(s);
    // Fonts must be closed before TTF_Quit, and the textures dropped above need the renderer still
    // alive.
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

TextId TextCache::Create() {
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        // Growing the vector can move every slot, so a Slot pointer must not be held across
        // Create.
        slots.emplace_back();
    }
    Slot& s = slots[index];
    s.live = true;
    return {index, s.generation};
}

void TextCache::Release(TextId id) {
    Slot* s = Find(id);
    if (!s) return;
    DropTexture(*s);
    s->live = false;
    s->dirty = false;
    s->text.clear();
    s->style = {};
    // Outdates the ids given out for this slot: after {3, 1} is released, slot 3 is at generation
    // 2 and Find no longer matches. Zero is skipped on wrap-around because it means no text.
    if (++s->generation == 0) s->generation = 1;
    freeSlots.push_back(id.index);
}

bool TextCache::Exists(TextId id) const { return Find(id) != nullptr; }

TextCache::Slot* TextCache::Find(TextId id) {
    return const_cast<Slot*>(static_cast<const TextCache*>(this)->Find(id));
}

const TextCache::Slot* TextCache::Find(TextId id) const {
    if (!id || id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.live && s.generation == id.generation ? &s : nullptr;
}

void TextCache::Set(TextId id, std::string_view text, const TextStyle& style) {
    Slot* s = Find(id);
    if (!s) return;
    // Colour and vertical alignment are left out of the test, since Draw applies them without a
    // new texture.
    if (s->text != text || s->style.size != style.size || s->style.wrapWidth != style.wrapWidth ||
        s->style.hAlign != style.hAlign) {
        s->text.assign(text);
        s->dirty = true;
    }
    s->style = style;
}

TTF_Font* TextCache::FontFor(int size) {
    if (fontFailed) return nullptr;
    size = std::clamp(size, 1, kMaxFontSize);
    if (auto it = fonts.find(size); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), size);
    if (!font) {
        Log::Error("Font could not be loaded: " + fontPath + " (" + TTF_GetError() + ")");
        // One failure stops later attempts at any size, so a missing font logs once and not per
        // text or frame.
        fontFailed = true;
        return nullptr;
    }
    fonts.emplace(size, font);
    return font;
}

void TextCache::DropTexture(Slot& slot) {
    if (slot.texture) SDL_DestroyTexture(slot.texture);
    slot.texture = nullptr;
    slot.width = slot.height = 0;
}

void TextCache::Rasterize(Slot& slot) {
    // Cleared before anything can fail, so a text that cannot be rendered is not tried again every
    // frame.
    slot.dirty = false;
    DropTexture(slot);
    if (slot.text.empty()) return;
    TTF_Font* font = FontFor(slot.style.size);
    if (!font) return;
    TTF_SetFontWrappedAlign(font, WrappedAlign(slot.style.hAlign));
    // Zero or less, and fractions below 1, become 0, which breaks lines only at '\n'.
    Uint32 wrap = static_cast<Uint32>(std::max(0.0f, slot.style.wrapWidth));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, slot.text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
    ++rasterizations;
    if (!surface) {
        Log::Error("Text could not be rendered: \"" + slot.text + "\" (" + TTF_GetError() + ")");
        return;
    }
    slot.texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (slot.texture) {
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
        slot.width = surface->w;
        slot.height = surface->h;
    }
    SDL_FreeSurface(surface);
}

Vec2 TextCache::Size(TextId id) {
    Slot* s = Find(id);
    if (!s) return {};
    if (s->dirty) Rasterize(*s);
    return {static_cast<float>(s->width), static_cast<float>(s->height)};
}

void TextCache::Draw(TextId id, const SDL_FRect& box) {
    Slot* s = Find(id);
    if (!s || s->text.empty()) return;
    if (s->dirty) Rasterize(*s);
    if (!s->texture) {
        if (fontFailed) DrawBoxes(*s, box);
        return;
    }
    float w = static_cast<float>(s->width), h = static_cast<float>(s->height);
    SDL_FRect dst{box.x + AlignOffset(box.w, w, static_cast<int>(s->style.hAlign)),
                  box.y + AlignOffset(box.h, h, static_cast<int>(s->style.vAlign)), w, h};
    SDL_Color c = ToSdlColor(s->style.color);
    SDL_SetTextureColorMod(s->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(s->texture, c.a);
    SDL_RenderCopyF(renderer, s->texture, nullptr, &dst);
}

// One outlined box per visible character, lines broken at '\n', aligned like the real text.
void TextCache::DrawBoxes(const Slot& slot, const SDL_FRect& box) {
    float size = static_cast<float>(std::clamp(slot.style.size, 1, kMaxFontSize));
    std::vector<std::string_view> lines;
    std::string_view rest = slot.text;
    for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
        lines.push_back(rest.substr(0, nl));
    // What follows the last break is a line too, even when empty: "a\n" gives two lines.
    lines.push_back(rest);

    SDL_Color c = ToSdlColor(slot.style.color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    float blockHeight = lines.size() * size * kLineHeight;
    float y = box.y + AlignOffset(box.h, blockHeight, static_cast<int>(slot.style.vAlign));
    for (std::string_view line : lines) {
        size_t glyphs = std::count_if(line.begin(), line.end(), [](char ch) { return !IsUtf8Continuation(ch); });
        // At size 20 ten characters take 124: spaces count, and the bytes that continue a UTF-8
        // character do not.
        float x = box.x + AlignOffset(box.w, glyphs * size * kBoxAdvance, static_cast<int>(slot.style.hAlign));
        for (size_t i = 0; i < line.size(); ++i) {
            if (IsUtf8Continuation(line[i])) continue;
            if (line[i] != ' ') {
                // At size 20 a line is 24 high and the box 10 by 15, set 4.5 below the line's top
                // to centre it.
                SDL_FRect glyph{x, y + size * (kLineHeight - kBoxHeight) * 0.5f, size * kBoxWidth, size * kBoxHeight};
                SDL_RenderDrawRectF(renderer, &glyph);
            }
            x += size * kBoxAdvance;
        }
        y += size * kLineHeight;
    }
}

void TextCache::SetFontPath(std::string path) {
    for (Slot& s : slots) {
        DropTexture(s);
        if (s.live) s.dirty = true;
    }
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    fonts.clear();
    fontPath = std::move(path);
    // A new path gets a fresh try, unless SDL_ttf itself never started.
    fontFailed = !ttfStarted;
}

}  // namespace eng
