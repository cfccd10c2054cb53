// The kept layout: idle frames, drawn or not, lay nothing out; every kind of change to the tree
// is seen and laid out once; elements find their canvas again after a reparent.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../render/RenderTestSupport.h"
#include "UiTestSupport.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng::test {
namespace {

// A headless frame loop over a column of three 100 x 40 rows at the canvas's top-left.
struct Column {
    Column() : device(SoftwareRenderDevice::Create()) {
        ui.world.AddSystem(std::make_unique<RenderSystem>(device.get()));
        list = &ui.Element("List", nullptr, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 300}});
        layout = &list->AddComponent<VerticalLayoutGroup>();
        for (const char* name : {"A", "B", "C"}) rows.push_back(&ui.Element(name, list, {.size = {100, 40}}));
        ui.world.StepFrames(1);
    }
    Canvas& TheCanvas() { return *ui.canvas.GetComponent<Canvas>(); }
    float Top(GameObject& row) { return UiScene::Rect(row).ScreenRect().y; }

    std::unique_ptr<SoftwareRenderDevice> device;
    UiScene ui;
    GameObject* list = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    std::vector<GameObject*> rows;
};

TEST(UiLayoutCache, IdleFramesLayNothingOut) {
    Column c;
    std::uint64_t before = c.TheCanvas().Layouts();
    c.ui.world.StepFrames(10);
    auto* render = c.ui.world.GetSystem<RenderSystem>();
    render->DrawFrame(c.ui.world);
    render->DrawFrame(c.ui.world);
    EXPECT_FLOAT_EQ(c.Top(*c.rows[2]), 80);
    EXPECT_EQ(c.TheCanvas().Layouts(), before);
    // Scale and rotation are read when drawn: they need no layout either.
    c.rows[0]->GetTransform().SetLocalScale({2, 2, 1});
    c.ui.world.StepFrames(2);
    EXPECT_EQ(c.TheCanvas().Layouts(), before);
}

struct Change {
    const char* name;
    std::function<void(Column&)> make;
    float topOfC;  // screen y of row C afterwards
};
void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

class UiLayoutChanges : public ::testing::TestWithParam<Change> {};

TEST_P(UiLayoutChanges, AreLaidOutOnce) {
    Column c;
    std::uint64_t before = c.TheCanvas().Layouts();
    GetParam().make(c);
    c.ui.world.StepFrames(3);
    EXPECT_EQ(c.TheCanvas().Layouts(), before + 1);
    EXPECT_FLOAT_EQ(c.Top(*c.rows[2]), GetParam().topOfC);
}

INSTANTIATE_TEST_SUITE_P(
    UiLayoutCache, UiLayoutChanges,
    ::testing::Values(
        Change{"RowHidden", [](Column& c) { c.rows[0]->SetActive(false); }, 40},
        Change{"RowResized", [](Column& c) { UiScene::Rect(*c.rows[0]).SetSizeDelta({100, 60}); }, 100},
        Change{"RowDestroyed", [](Column& c) { c.ui.world.Destroy(*c.rows[1]); }, 40},
        Change{"RowMovedFirst", [](Column& c) { c.rows[2]->GetTransform().SetSiblingIndex(0); }, 0},
        Change{"RowAdded", [](Column& c) {
            c.ui.Element("D", nullptr, {.size = {100, 40}}).GetTransform().SetParent(&c.list->GetTransform());
            c.list->GetTransform().GetChild(3)->SetSiblingIndex(0);
        }, 120},
        Change{"SpacingSet", [](Column& c) { c.layout->SetSpacing(10); }, 100},
        Change{"LayoutDisabled", [](Column& c) { c.layout->SetEnabled(false); }, 130},  // by anchors: centred
        Change{"ListMovedInCode", [](Column& c) {
            Vec3 p = c.list->GetTransform().LocalPosition();
            c.list->GetTransform().SetLocalPosition({p.x, p.y - 25, p.z});
        }, 105},
        Change{"ListPreset", [](Column& c) { UiScene::Rect(*c.list).SetPreset(RectPreset::BottomLeft); }, 500}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(UiLayoutCache, ReparentedElementFindsItsNewCanvas) {
    UiScene ui;
    ui.world.CreateObject("Camera").AddComponent<CameraView>().SetHalfHeight(3.6f);  // 100 px a metre
    GameObject& board = ui.world.CreateObject("Board");
    board.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    board.AddComponent<Canvas>().SetMode(RenderMode::WorldSpace);
    board.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    board.GetTransform().SetPosition({2, 0, 0});
    GameObject& badge = ui.Element("Badge", nullptr, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}});
    RectTransform& rt = UiScene::Rect(badge);
    EXPECT_EQ(rt.OwningCanvas(), ui.canvas.GetComponent<Canvas>());
    EXPECT_TRUE(ScreenRectIs(rt.ScreenRect(), 0, 0, 100, 50));

    badge.GetTransform().SetParent(&board.GetTransform(), false);
    EXPECT_EQ(rt.OwningCanvas(), board.GetComponent<Canvas>());
    // The board's top-left corner: 200 px left of and 100 px above its centre at x = 840.
    EXPECT_TRUE(ScreenRectIs(rt.ScreenRect(), 640, 260, 100, 50));
    // The kept camera is read as it stands now.
    CameraView::Main(ui.world)->GetTransform().SetPosition({1, 0, 0});
    EXPECT_TRUE(ScreenRectIs(rt.ScreenRect(), 540, 260, 100, 50));
}

}  // namespace
}  // namespace eng::test
