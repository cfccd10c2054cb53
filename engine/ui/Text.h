// Interface text: a UTF-8 string in the bundled font, drawn inside the element's rect by its
// alignment, wrapped at the rect's width unless wrap is off. The string renders once and is kept
// (the render device's text cache) until the string, size, wrap width or alignment changes, so an
// unchanged text costs no rasterization, and nothing renders until the text is first drawn.
// Lets the pointer through by default (labels on buttons do not hide the button).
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

    void Draw(const UiDrawContext& context, const UiNode& node) override;
    void Visit(Fields& f) override;

private:
    std::string text;
    int fontSize = 24;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;

    TextId slot;
    std::uint64_t slotSerial = 0;  // the device serial the slot belongs to
};

}  // namespace eng
