// Interface text: a UTF-8 string in the bundled font, drawn inside the element's rect by its
// alignment, wrapped at the rect's width unless wrap is off. The string renders once and is kept
// (the render device's text cache) until the string, size, wrap width or alignment changes, so an
// unchanged text costs no rasterization, and nothing renders until the text is first drawn.
// With bestFit the size is the largest in [minSize, maxSize] at which the (wrapped) text fits the
// rect (minSize when none does); the fit is measured again only when the string, the rect, the
// sizes or the wrap change. Lets the pointer through by default (labels on buttons do not hide
// the button).
#pragma once
#include <cstdint>
#include <string>

#include "engine/render/TextCache.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    Text() : Graphic(false) {}
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value) { text = value; }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { wrap = value; }
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool value) { bestFit = value; }
    int MinSize() const { return minSize; }
    void SetMinSize(int value) { minSize = value; }
    int MaxSize() const { return maxSize; }
    void SetMaxSize(int value) { maxSize = value; }
    // The size the last draw used (canvas pixels before the element's scale); fontSize unless
    // bestFit.
    int DrawnSize() const { return drawnSize; }

    void Draw(const UiDrawContext& context, const UiNode& node) override;
    void Visit(Fields& f) override;

private:
    struct FitKey {
        std::string text;
        float width = -1, height = -1, scale = 0;
        int minSize = 0, maxSize = 0;
        bool wrap = true;
        bool operator==(const FitKey&) const = default;
    };
    // The best-fit size for the box, measured through the slot (which it leaves set).
    int FitSize(TextCache& cache, const SDL_FRect& box, float scale, TextStyle style);

    std::string text;
    int fontSize = 24;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    FitKey fitKey;
    int fitSize = 0;
    int drawnSize = 0;
    TextId slot;
    std::uint64_t slotSerial = 0;  // the device serial the slot belongs to
};

}  // namespace eng
