// Base of the interface elements that draw (Image, Text): a colour, whether the pointer can hit
// it, and a tint that a button multiplies in for its pressed or disabled look. Drawn inside its
// RectTransform's rect by the canvas walk, with the canvas group alpha applied.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiNode.h"

namespace eng {

class RenderDevice;

// What a draw goes through: the device, and a serial that changes whenever the device does
// (text slots made on one device mean nothing on another).
struct UiDrawContext {
    RenderDevice& device;
    std::uint64_t deviceSerial = 0;
};

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    virtual void Draw(const UiDrawContext& context, const UiNode& node) = 0;

protected:
    explicit Graphic(bool raycastByDefault) : raycastTarget(raycastByDefault) {}
    void VisitGraphic(Fields& f);
    // colour x tint, alpha x the groups' alpha.
    Color DrawColor(const UiNode& node) const;

private:
    Color color;
    bool raycastTarget;
    Color tint;
};

}  // namespace eng
