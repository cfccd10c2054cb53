/*
 * Picks the main camera by searching the world's objects from its roots, and builds a plain Camera
 * value from the component's Transform and half-height on each call, so a moved object shows in
 * the next one.
 */
#include "engine/render/CameraView.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/World.h"

namespace eng {

SWARM_COMPONENT(CameraView);

namespace {
// Depth first, a parent before its children; an inactive object rules out its whole subtree.
CameraView* FirstIn(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (CameraView* c = object.FindComponent<CameraView>([](const CameraView& v) { return v.Enabled(); })) return c;
    for (Transform* child : object.GetTransform().Children())
        if (CameraView* c = FirstIn(child->GetGameObject())) return c;
    return nullptr;
}
}  // namespace

CameraView* CameraView::Main(const World& world) {
    for (GameObject* root : world.Roots())
        if (CameraView* c = FirstIn(*root)) return c;
    return nullptr;
}

CameraView* CameraView::Main() {
    World* world = World::Current();
    return world ? Main(*world) : nullptr;
}

Camera CameraView::GetCamera() const {
    Camera camera;
    camera.position = GetTransform().Position().XY();
    camera.halfHeight = halfHeight;
    return camera;
}

Vec3 CameraView::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 p = ScreenToWorld(screen.XY());
    // The screen z counts from the camera: with the camera at z -10, a screen z of 10 gives world
    // z 0.
    return {p.x, p.y, GetTransform().Position().z + screen.z};
}

void CameraView::Visit(Fields& f) {
    f.Field("halfHeight", halfHeight);
    f.Field("backgroundColor", backgroundColor);
}

}  // namespace eng
