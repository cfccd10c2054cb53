// Shared by the interface tests: a world with an overlay canvas, and elements placed in it by
// anchors, pivot, position and size.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {

// Builds small interface scenes for tests and compares the screen rectangles they produce. A scene
// owns a world with one canvas, elements are hung under it from a spec, and the comparison reports
// both rectangles on a mismatch. A default spec gives a 100 x 100 element centred in its parent.
struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};
};

class UiScene {
public:
    UiScene() : canvas(world.CreateObject("Canvas")) {
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
    }

    // A null parent means the scene's canvas, not the root of the world.
    GameObject& Element(const std::string& name, GameObject* parent, const RectSpec& spec = {}) {
        GameObject& o = world.CreateObject(name, parent ? parent : &canvas);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchorMin(spec.anchorMin);
        rt.SetAnchorMax(spec.anchorMax);
        rt.SetPivot(spec.pivot);
        rt.SetAnchoredPosition(spec.position);
        rt.SetSizeDelta(spec.size);
        return o;
    }

    // The object must already have a RectTransform, since the pointer is dereferenced unchecked.
    static RectTransform& Rect(GameObject& o) { return *o.GetComponent<RectTransform>(); }

    // Must stay declared before the canvas reference, which the constructor initialises from this
    // world.
    World world;
    GameObject& canvas;
};

// Each component may differ by up to 0.01 pixels, which absorbs float rounding.
inline ::testing::AssertionResult ScreenRectIs(const SDL_FRect& got, float x, float y, float w, float h) {
    auto off = [](float a, float b) { return std::abs(a - b) > 0.01f; };
    if (off(got.x, x) || off(got.y, y) || off(got.w, w) || off(got.h, h))
        return ::testing::AssertionFailure() << "got {" << got.x << ", " << got.y << ", " << got.w << ", " << got.h
                                             << "}, want {" << x << ", " << y << ", " << w << ", " << h << "}";
    return ::testing::AssertionSuccess();
}

}  // namespace eng::test
