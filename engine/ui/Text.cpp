/*
 * Draws a string through the render device's text cache, using one cache slot per component. Draw
 * makes sure the slot belongs to the current device, derives the style from the node's screen box
 * and scale, picks a size and hands both to the cache. With bestFit, FitSize finds that size by
 * trying candidates in the same slot, and keeps the answer under a key of everything it measured
 * from.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiTree.h"

namespace eng {

SWARM_COMPONENT(Text);

// The slot goes back to the cache only while the device that made it is still the world's.
Text::~Text() {
    if (!slot) return;
    RenderSystem* system = GetWorld().GetSystem<RenderSystem>();
    if (system && system->Device() && system->DeviceSerial() == slotSerial) system->Device()->Texts().Release(slot);
}

void Text::Visit(Fields& f) {
    f.Field("text", text);
    f.Field("fontSize", fontSize);
    VisitGraphic(f);
    f.Field("alignment", alignment);
    f.Field("wrap", wrap);
    f.Field("bestFit", bestFit);
    f.Field("minSize", minSize);
    f.Field("maxSize", maxSize);
}

int Text::FitSize(TextCache& cache, const SDL_FRect& box, float scale, TextStyle style) {
    FitKey key{text, box.w, box.h, scale, minSize, maxSize, wrap};
    if (key == fitKey) return fitSize;
    auto fits = [&](int size) {
        style.size = std::max(1, static_cast<int>(std::lround(size * scale)));
        cache.Set(slot, text, style);
        Vec2 drawn = cache.Size(slot);
        // Half a pixel of slack keeps rounding from rejecting a text that just fits.
        return drawn.y <= box.h + 0.5f && drawn.x <= box.w + 0.5f;
    };
    // Binary search for the largest size that fits; a smaller text is never taller.
    int lo = std::max(1, minSize), hi = std::max(lo, maxSize);
    while (lo < hi) {
        // Rounds up so the search ends: with lo 10 and hi 11, rounding down would try 10 again and
        // again. lo itself is never tried, which is why the minimum comes back when nothing fits.
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    fitKey = std::move(key);
    fitSize = lo;
    return lo;
}

void Text::Draw(const UiDrawContext& context, const UiNode& node) {
    if (text.empty()) return;
    TextCache& cache = context.device.Texts();
    // A slot id means something only to the cache that made it, so a new device or a dropped entry
    // needs a new slot.
    if (!slot || slotSerial != context.deviceSerial || !cache.Exists(slot)) {
        slot = cache.Create();
        slotSerial = context.deviceSerial;
    }
    SDL_FRect box = UiTree::ScreenBounds(node.toScreen, node.localRect);
    TextStyle style;
    const float scale = node.toScreen.ScaleY();
    style.color = DrawColor(node);
    style.wrapWidth = wrap ? std::max(1.0f, box.w) : 0.0f;
    style.hAlign = ToHAlign(alignment);
    style.vAlign = ToVAlign(alignment);
    drawnSize = bestFit ? FitSize(cache, box, scale, style) : fontSize;
    // Sizes are set before scaling: 24 at scale 1.5 renders at 36, and never below 1.
    style.size = std::max(1, static_cast<int>(std::lround(drawnSize * scale)));
    // Needed after a fit too: the search may end on a rejected size, and a kept fit doesn't touch
    // the slot.
    cache.Set(slot, text, style);
    cache.Draw(slot, box);
}

}  // namespace eng
