// Sliders: the value-changed event only for a value that differs from the held one, clamping
// and whole numbers, an authored slider, the fill following the value, and the pointer.
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"

namespace eng::test {
namespace {

// Drives a slider from code, by pointer and from an authored scene, and checks its value, its
// events and its fill. The fixture puts a 400 x 40 slider at the screen centre and records each
// notified value in order, so a test can tell a silent change from an announced one. Tests that
// change the setup midway clear the record first, so that only later events count.
struct SliderTest : ::testing::Test {
    UiScene ui;
    GameObject& object = ui.Element("Slider", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
    Slider& slider = object.AddComponent<Slider>();
    std::vector<float> heard;
    void SetUp() override {
        slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
};

TEST_F(SliderTest, RaisesOnlyWhenTheSettledValueDiffers) {
    slider.SetValue(0);  // the held value
    slider.SetValue(0.8f);
    slider.SetValue(0.8f);
    slider.SetValue(5);  // clamped to 1
    slider.SetValue(7);  // clamped to 1 again: no change
    slider.SetValueWithoutNotify(0.3f);
    slider.SetValue(0.3f);
    // Only 0.8 and the first clamped 1 are announced. The quiet set to 0.3 moves the held value,
    // so setting 0.3 again is no change.
    EXPECT_EQ(heard, (std::vector<float>{0.8f, 1.0f}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);

    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    heard.clear();
    slider.SetValue(3.4f);
    slider.SetValue(3.2f);
    slider.SetValue(2.6f);
    // 3.4, 3.2 and 2.6 all round to 3, and only the first of them differs from what was held.
    EXPECT_EQ(heard, (std::vector<float>{3.0f}));
}

TEST_F(SliderTest, FillFollowsTheValueAndThePointerSetsIt) {
    GameObject& fillObject = ui.Element("Fill", &object, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& fill = fillObject.AddComponent<Image>();
    fill.SetFillMethod(Fill::FromLeft);
    slider.SetFillImage(&fill);
    slider.SetRange(0, 2);
    slider.SetValue(0.5f);
    // The fill shows the share of the range, not the value: 0.5 of 0..2 is a quarter.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);

    object.AddComponent<Image>();  // the track takes the pointer
    heard.clear();
    auto& input = *ui.world.AddSystem(std::make_unique<InputSystem>());
    input.InjectPress({740, 360});  // the track spans x 440..840: three quarters along
    ui.world.StepFrames(1);
    // (740 - 440) / 400 is 0.75 of the track, which is 1.5 in the range 0..2.
    EXPECT_NEAR(slider.Value(), 1.5f, 1e-4);
    input.InjectMove({900, 360});
    input.InjectRelease({900, 360});
    ui.world.StepFrames(1);
    // x 900 is past the track's right end at 840, so the drag holds at the maximum.
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1);
    // One event for the press and one for the drag; the release at the same point adds none.
    EXPECT_EQ(heard.size(), 2u);
}

TEST(SliderAuthored, AuthoredValueIsHeldQuietlyAndShownByAFillAnchor) {
    World world;
    Json scene = Json::parse(R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "Volume", "components": [
          {"type": "RectTransform", "sizeDelta": [200, 20]},
          {"type": "Slider", "value": 0.8, "fillImage": "Canvas/Volume/Fill"}],
        "children": [{"name": "Fill", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": "#ff0000"}]}]}]}]})");
    LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, scene, "test"));
    EXPECT_TRUE(log.Errors().empty());
    auto* slider = world.Find("Canvas/Volume")->GetComponent<Slider>();
    int raised = 0;
    slider->onValueChanged.AddListener([&](float) { ++raised; });
    // Setting the authored value again is silent only if loading really stored 0.8.
    slider->SetValue(0.8f);
    EXPECT_EQ(raised, 0);
    auto* fill = world.Find("Canvas/Volume/Fill")->GetComponent<RectTransform>();
    // This image has no fill method set, so the value shows in the right anchor instead: 0.8 of
    // the 200 pixel parent is 160 wide.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(fill->Rect().width, 160);
}

}  // namespace
}  // namespace eng::test
