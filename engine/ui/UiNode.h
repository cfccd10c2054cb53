// One element of a canvas as the layout walk reaches it: its rect, where it lands on screen,
// and what it inherits from above (canvas group alpha and interactivity, raycast blocking, the
// clip of masks, the nearest pointer handler).
#pragma once
#include <SDL_rect.h>

#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Component;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;
class UiPointerHandler;

struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;   // nullptr for a plain object inside the tree
    Graphic* graphic = nullptr;      // the enabled Image or Text on the object
    LayoutGroup* layout = nullptr;   // the enabled layout group placing its children
    UiRect localRect;                // in the element's own space (origin at its pivot)
    Affine2 toScreen;                // own space -> canvas pixels, y down
    bool onScreen = true;            // false for a world-space canvas with no camera
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    SDL_FRect clip{};                // canvas pixels, while clipped
    UiPointerHandler* handler = nullptr;  // nearest at or above this element
    Component* handlerComponent = nullptr;
};

}  // namespace eng
