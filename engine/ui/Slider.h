// A value between minValue and maxValue, set by code or by pressing and dragging along the
// element (left = min). onValueChanged is raised only when a value given differs from the one
// held (after clamping and, with wholeNumbers, rounding); setting the held value again raises
// nothing. The fill image shows the share: its fill amount when it has a fill method, else its
// right anchor. The optional handle's anchors follow it too.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiPointerHandler.h"

namespace eng {

class Image;
class RectTransform;

class Slider : public Component, public UiPointerHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    // 0..1 between min and max.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool v) { wholeNumbers = v; }
    Image* FillImage() const { return fillImage.Get(); }
    void SetFillImage(Image* image);
    void SetHandle(RectTransform* rect);

    bool IsInteractable() const override;
    bool TakesDrag() const override { return true; }
    void OnUiPress(Vec2 screen) override { SetFromPointer(screen); }
    void OnUiDrag(Vec2 screen, Vec2) override { SetFromPointer(screen); }

    void Visit(Fields& f) override;
    void OnCreate() override;

private:
    float Settle(float v) const;
    void Show();
    void SetFromPointer(Vec2 screen);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<Image> fillImage;
    Ref<RectTransform> handle;
};

}  // namespace eng
