// Drawing particles: each a square of its colour or its tinted sprite, centred on its world
// position and sized in metres; invisible and off-canvas particles are skipped.
#include "engine/anim/ParticleDrawer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace eng;

namespace {

class ParticleDrawerTest : public test::RenderTest {
protected:
    // One burst of `count` particles that stand still for a while.
    ParticleSystem& Effect(const std::string& fields, int count = 1) {
        std::string scene = R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem", "startSpeed": 0,
            "startLifetime": 10, "bursts": [{"time": 0, "count": )" +
                            std::to_string(count) + "}], " + fields + "}]}]}";
        EXPECT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(scene), "fx.json"));
        world.StepFrames(1);
        return *world.Find("Fx")->GetComponent<ParticleSystem>();
    }
    size_t Draw(const ParticleSystem& ps) {
        Begin();
        size_t n = DrawParticles(ps, *device, camera);
        End();
        return n;
    }

    World world;
    Camera camera;  // 5 m up from the centre: 72 pixels a metre
};

TEST_F(ParticleDrawerTest, SquaresOfTheirColourWhereTheyAre) {
    auto& ps = Effect(R"("startSize": 1, "startColor": "#ff0000")");
    ASSERT_EQ(Draw(ps), 1u);
    const SDL_Surface* s = device->Surface();
    EXPECT_TRUE(test::ColorNear(test::PixelAt(s, 640, 360), {255, 0, 0, 255}));
    EXPECT_TRUE(test::ColorNear(test::PixelAt(s, 640 + 34, 360 - 34), {255, 0, 0, 255})) << "a metre across";
    EXPECT_TRUE(test::ColorNear(test::PixelAt(s, 640 + 40, 360), kBackground));
}

TEST_F(ParticleDrawerTest, SpritesAreTintedByTheParticleColour) {
    test::WritePng(File("white.png"), 8, 8, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
    auto& ps = Effect(R"("startSize": 0.5, "startColor": "#00ff00")");
    ps.Settings().sprite = AssetRef<Sprite>(File("white.png"));
    ASSERT_EQ(Draw(ps), 1u);
    EXPECT_TRUE(test::ColorNear(test::PixelAt(device->Surface(), 640, 360), {0, 255, 0, 255}));
}

TEST_F(ParticleDrawerTest, InvisibleAndOffCanvasParticlesAreSkipped) {
    auto& faded = Effect(R"("startColor": [1, 1, 1, 0])", 3);
    EXPECT_EQ(Draw(faded), 0u);
    camera.position = {100, 0};
    faded.Settings().startColor = {Color::White(), Color::White()};
    faded.Emit(2);
    EXPECT_EQ(Draw(faded), 0u);
    camera.position = {0, 0};
    EXPECT_EQ(Draw(faded), 2u);
}

}  // namespace
