// The resource counter: shows the profile's count at Init and follows changes of its own id only.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/Components/ResourcesAmountComponent.h"
#include "engine/content/SceneLoader.h"
#include "game/UI/FlyResourcesFixture.h"

namespace {

using ResourcesAmountTest = ProfileWorld;

// Loads a text with a counter on it, calls Init, then changes the player's resources and reads the
// text after each change. No frame is stepped in between, so the counter has to update during the
// change itself.
TEST_F(ResourcesAmountTest, ShowsItsResourceAndIgnoresOthers) {
    eng::Json scene = {{"objects",
                        {{{"name", "Gold"},
                          {"components",
                           {{{"type", "Text"}, {"text", "?"}},
                            {{"type", "ResourcesAmountComponent"}, {"resourceID", "gold"}, {"amountTextComponent", "Gold"}}}}}}}};
    ASSERT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "test"));
    auto* text = world.Find("Gold")->GetComponent<eng::Text>();
    world.Find("Gold")->GetComponent<ResourcesAmountComponent>()->Init();
    // Init has replaced the authored "?" with the count the fixture's profile starts with.
    EXPECT_EQ(text->GetText(), "250");
    player.AddResources("gold", 1000);
    EXPECT_EQ(text->GetText(), "1250");
    player.AddResources("manna", 3);
    // Ids are case-sensitive: "Gold" is a different resource from "gold", so the counter stays at
    // 1250.
    player.AddResources("Gold", 3);
    EXPECT_EQ(text->GetText(), "1250");
    player.ClearResources("gold");
    EXPECT_EQ(text->GetText(), "0");
}

}  // namespace
