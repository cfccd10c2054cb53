// The root of an interface tree. A screen-space overlay canvas covers the 1280 x 720 canvas and
// draws after the world; a world-space canvas stands where its transform puts it (its
// RectTransform's sizeDelta is its size in pixels, its transform's scale makes pixels metres)
// and sorts among the sprites. Both sort by sorting layer name (content/render.json), then
// order. A canvas below another canvas is part of the outer one's tree.
//
// An overlay canvas follows the main camera: its transform sits at the camera centre, scaled to
// a pixel per canvas pixel, so the world position of any element is the world point it covers.
//
// A canvas keeps its layout: it lays its tree out again only when marked dirty (rect and layout
// fields, enabling) or when its stamp (which elements there are, in what order, shown or hidden,
// where their transforms stand) has changed. A world-space canvas keeps the main camera it found.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Camera;
class CameraView;
class Transform;
class World;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode Mode() const { return renderMode; }
    void SetMode(RenderMode mode) { renderMode = mode; }
    bool IsOverlay() const { return renderMode == RenderMode::ScreenSpaceOverlay; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The outermost enabled canvases on active objects, in scene order.
    static std::vector<Canvas*> Roots(const World& world);
    static void Roots(const World& world, std::vector<Canvas*>& out);  // into `out`, cleared first
    // Overlay canvases by layer and order, as they are drawn (the topmost last).
    static std::vector<Canvas*> OverlaysInDrawOrder(const World& world);

    // The outermost enabled canvas on `element` or above it, or nullptr.
    static Canvas* Outermost(const Transform& element);
    // The main camera, kept while it stays active and enabled.
    CameraView* MainCamera();

    // The layout is out of date (see UiTree::LayOut).
    void MarkLayoutDirty() { layoutDirty = true; }
    bool LayoutCurrent(std::uint64_t stamp) const { return !layoutDirty && stamp == layoutStamp; }
    void SetLaidOut(std::uint64_t stamp) {
        layoutDirty = false;
        layoutStamp = stamp;
        ++layouts;
    }
    // Layout passes run since the canvas was made; for tests and benchmarks.
    std::uint64_t Layouts() const { return layouts; }

    // Lays out and draws the tree; `camera` places a world-space canvas (none: not drawn).
    void Draw(const UiDrawContext& context, const Camera* camera);
    // For an overlay canvas: places its transform over the camera's view.
    void FollowCamera(const Camera& camera);

    void Visit(Fields& f) override;
    void OnEnable() override { layoutDirty = true; }

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    bool layoutDirty = true;
    std::uint64_t layoutStamp = 0;
    std::uint64_t layouts = 0;
    Ref<CameraView> camera;
};

}  // namespace eng

SWARM_ENUM_NAMES(eng::RenderMode, {eng::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                 {eng::RenderMode::WorldSpace, "WorldSpace"});
