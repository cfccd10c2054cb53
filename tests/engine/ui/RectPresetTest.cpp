// Rect presets: one authored field places an element at a corner, an edge, the centre, or
// stretches it; fields authored beside the preset win; an unknown preset is named in an error.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "UiTestSupport.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"

namespace eng::test {
namespace {

// A canvas holding one element whose RectTransform is `rect` (JSON members).
GameObject* LoadElement(World& world, const std::string& rect) {
    // The text is spliced in after a comma, so it must hold at least one member and carry no comma
    // of its own at either end. The closing brackets end the component, E, the canvas and the
    // scene in turn.
    Json scene = Json::parse(R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "E", "components": [{"type": "RectTransform", )" + rect + "}]}]}]}");
    // A failed load gives null, so callers assert on the pointer before using it. The object lives
    // in the caller's world, which must outlast it.
    if (!SceneLoader::LoadSceneJson(world, scene, "test")) return nullptr;
    return world.Find("Canvas/E");
}

// Screen coordinates start at the top left with y going down: centred is (1280 - 100) / 2 = 590 by
// (720 - 100) / 2 = 310, and the bottom edge puts y at 720 - 100 = 620.
struct PresetCase {
    const char* preset;
    SDL_FRect screen;  // of a default 100 x 100 element on the 1280 x 720 canvas
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PresetCase; failures then show the preset's name instead of raw bytes.
void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.preset; }

class RectPresets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(RectPresets, PlaceTheElement) {
    World world;
    LogCapture log;
    // For top-left this builds the member "preset": "top-left", with the quotes split between the
    // two literals.
    GameObject* e = LoadElement(world, std::string(R"("preset": ")") + GetParam().preset + "\"");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(log.Errors().empty());
    const SDL_FRect& want = GetParam().screen;
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(*e).ScreenRect(), want.x, want.y, want.w, want.h));
}

INSTANTIATE_TEST_SUITE_P(
    UiRect, RectPresets,
    ::testing::Values(PresetCase{"center", {590, 310, 100, 100}}, PresetCase{"top-left", {0, 0, 100, 100}},
                      PresetCase{"top", {590, 0, 100, 100}}, PresetCase{"top-right", {1180, 0, 100, 100}},
                      PresetCase{"left", {0, 310, 100, 100}}, PresetCase{"right", {1180, 310, 100, 100}},
                      PresetCase{"bottom-left", {0, 620, 100, 100}}, PresetCase{"bottom", {590, 620, 100, 100}},
                      PresetCase{"bottom-right", {1180, 620, 100, 100}}, PresetCase{"stretch", {0, 0, 1280, 720}},
                      PresetCase{"stretch-top", {0, 0, 1280, 100}}, PresetCase{"stretch-bottom", {0, 620, 1280, 100}},
                      PresetCase{"stretch-left", {0, 0, 100, 720}}, PresetCase{"stretch-right", {1180, 0, 100, 720}},
                      PresetCase{"stretch-horizontal", {0, 310, 1280, 100}},
                      PresetCase{"stretch-vertical", {590, 0, 100, 720}}),
    [](const ::testing::TestParamInfo<PresetCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so top-left
        // becomes top_left. The results must also stay unique.
        std::string name = info.param.preset;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

TEST(RectPresetAuthoring, OffsetsSizesAndOverridesBesideThePreset) {
    // Each load gets its own world, since every scene puts its element at the same path, Canvas/E.
    World world;
    // 20 px in from the top-right corner; a stretched element inset by 20 px on every side.
    GameObject* corner = LoadElement(world, R"("preset": "top-right", "anchoredPosition": [-20, -20], "sizeDelta": [200, 50])");
    ASSERT_NE(corner, nullptr);
    // The offset is measured with y up, so -20 moves the element down: x is 1280 - 20 - 200 = 1060
    // and y is 20.
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(*corner).ScreenRect(), 1060, 20, 200, 50));

    World world2;
    GameObject* inset = LoadElement(world2, R"("preset": "stretch", "sizeDelta": [-40, -40])");
    ASSERT_NE(inset, nullptr);
    // On a stretched axis the size delta adds to the parent's size: 1280 - 40 = 1240 and 720 - 40
    // = 680, with the 40 split evenly between the two sides.
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(*inset).ScreenRect(), 20, 20, 1240, 680));

    World world3;
    GameObject* pivoted = LoadElement(world3, R"("preset": "top-left", "pivot": [0.5, 0.5])");
    ASSERT_NE(pivoted, nullptr);
    // The centre pivot sits on the canvas corner, so half of the 100 px falls outside on both
    // axes.
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(*pivoted).ScreenRect(), -50, -50, 100, 100)) << "the authored pivot wins";
}

TEST(RectPresetAuthoring, UnknownPresetIsNamed) {
    World world;
    LogCapture log;
    // The load's result is left unchecked, because the test is only about what was logged.
    SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [{"name": "E", "components": [
        {"type": "RectTransform", "preset": "middle"}]}]})"), "panel");
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors()[0].find("preset"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("middle"), std::string::npos) << log.Errors()[0];
}

// The second preset is applied on top of the first. BottomLeft keeps the 200 x 100 size, while
// StretchBottom replaces the width with the canvas's 1280 and keeps the height of 100.
TEST(RectPresetAuthoring, PresetInCodeMovesTheElement) {
    UiScene ui;
    GameObject& e = ui.Element("E", nullptr, {.size = {200, 100}});
    UiScene::Rect(e).SetPreset(RectPreset::BottomLeft);
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(e).ScreenRect(), 0, 620, 200, 100));
    UiScene::Rect(e).SetPreset(RectPreset::StretchBottom);
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(e).ScreenRect(), 0, 620, 1280, 100));
}

}  // namespace
}  // namespace eng::test
