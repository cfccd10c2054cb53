// Alpha and interactivity for an element and everything below it: alpha multiplies down the
// tree, a non-interactable group makes every button, slider and list below it inert (and shows
// them disabled), and a group that does not block raycasts lets the pointer through its subtree.
#pragma once
#include "engine/core/Component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    void Visit(Fields& f) override;

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng
