// Layers and the collision matrix from content, layer masks as authored, and physics components
// authored in a scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTestScene.h"

using namespace eng;
using namespace physics_test;

namespace {

// A content root of its own holding one physics.json.
struct TempContent {
    // Saved before the constructor body runs, so it still holds the root that SetRoot is about to
    // replace.
    std::string oldRoot = Content::Root();
    // The process id keeps test processes running at the same time apart. Within one process the
    // name repeats, so one TempContent must be gone before the next is made.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("swarm_physics_settings_" + std::to_string(::getpid()));
    explicit TempContent(const std::string& json) {
        std::filesystem::create_directories(dir);
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // test calls Load.
        std::ofstream(dir / "physics.json") << json;
        Content::SetRoot(dir.string());
    }
    // The old root goes back first, so the content root does not name a folder that is being
    // deleted.
    ~TempContent() {
        Content::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
};

TEST(PhysicsSettings, TheGamesContentLoadsCleanly) {
    LogCapture capture;
    PhysicsSettings s = PhysicsSettings::Load("physics.json");
    // The message after << is evaluated only when the check fails, so [0] is read only when there
    // is an error to show.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    int enemy = s.NameToLayer("Enemy");
    int bullet = s.NameToLayer("HeroBullet");
    // Asserted, not just expected: a negative index would make the shifts at the end of the test
    // undefined.
    ASSERT_GE(enemy, 0);
    ASSERT_GE(bullet, 0);
    EXPECT_TRUE(s.Collides(enemy, bullet));
    EXPECT_FALSE(s.Collides(bullet, bullet));
    // The static lookup takes no settings argument, so this checks that it agrees with the file
    // just loaded.
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), enemy);
    // Layer n is bit n of the mask, so two names give two bits joined with |.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "HeroBullet"}).value, (1u << enemy) | (1u << bullet));
}

TEST(PhysicsSettings, ReadsLayersPairsAndGravity) {
    // Indices 3 and 7 leave gaps on purpose. A-B is listed one way round, and B-B pairs a layer
    // with itself.
    TempContent content(R"({"gravity": [0, -2], "layers": {"0": "Default", "3": "A", "7": "B"},
                            "collide": [["A", "B"], ["B", "B"]]})");
    LogCapture capture;
    PhysicsSettings s = PhysicsSettings::Load("physics.json");
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_EQ(s.gravity, Vec2(0, -2));
    EXPECT_EQ(s.NameToLayer("B"), 7);
    // One listed pair must hold both ways round. A-A and Default-Default are not listed, so in a
    // file with a "collide" list they do not collide.
    EXPECT_TRUE(s.Collides(3, 7));
    EXPECT_TRUE(s.Collides(7, 3));
    EXPECT_TRUE(s.Collides(7, 7));
    EXPECT_FALSE(s.Collides(3, 3));
    EXPECT_FALSE(s.Collides(0, 0));
}

TEST(PhysicsSettings, BrokenFilesNameTheProblemAndKeepDefaults) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each row pairs a broken file with a piece of the message it must cause. Messages about a
    // value carry its path, such as layers.40 or collide[0].
    const Case cases[] = {
        {"{not json", "not valid JSON"},
        {R"({"layers": {"40": "X"}})", "layers.40: layer index must be 0 to 31"},
        {R"({"layers": {"1": "A", "2": "A"}})", "used twice"},
        {R"({"layers": {"1": "A"}, "collide": [["A", "Nope"]]})", "collide[0]: unknown layer \"Nope\""},
        {R"({"collide": [["Default"]]})", "collide[0]: expected [layer, layer]"},
        {R"({"gravity": 9.8})", "gravity: expected [x, y]"},
        {R"({"gravitation": [0, 1]})", "unknown field \"gravitation\""},
    };
    for (const Case& c : cases) {
        TempContent content(c.json);
        LogCapture capture;
        PhysicsSettings s = PhysicsSettings::Load("physics.json");
        // Stops the test here if nothing was logged, since the next lines read Errors()[0].
        ASSERT_FALSE(capture.Errors().empty()) << c.json;
        EXPECT_NE(capture.Errors()[0].find("physics.json"), std::string::npos) << capture.Errors()[0];
        EXPECT_NE(capture.Errors()[0].find(c.error), std::string::npos) << capture.Errors()[0];
        // Layer 0 keeps its name even where the file's own "layers" leaves it out.
        EXPECT_EQ(s.layerNames[0], "Default");
    }
    LogCapture capture;
    std::string old = Content::Root();
    Content::SetRoot("/nonexistent-content-root");
    PhysicsSettings missing = PhysicsSettings::Load("physics.json");
    Content::SetRoot(old);
    EXPECT_FALSE(capture.Errors().empty());
    // With no file to read, the default matrix lets layers collide; 31 is the highest index a
    // layer can have.
    EXPECT_TRUE(missing.Collides(0, 31));
}

// The smallest component with a mask: Visit hands the member to Fields, which fills it from the
// JSON key "mask".
struct Masked : Component {
    LayerMask mask;
    void Visit(Fields& f) override { f.Field("mask", mask); }
};

TEST(PhysicsSettings, LayerMaskAuthoredAsBitsNameOrNames) {
    int enemy = LayerMask::NameToLayer("Enemy");
    int tower = LayerMask::NameToLayer("Tower");
    struct Case {
        Json value;
        uint32_t expected;
        bool error;
    };
    // A number is taken as the bits themselves, so 6 means layers 1 and 2. An unknown name or a
    // bool must report an error and leave the mask at 0.
    const Case cases[] = {
        {Json(6), 6u, false},
        {Json("Enemy"), 1u << enemy, false},
        {Json::array({"Enemy", "Tower"}), (1u << enemy) | (1u << tower), false},
        {Json("Dragons"), 0u, true},
        {Json(true), 0u, true},
    };
    for (const Case& c : cases) {
        Masked m;
        LoadContext ctx("test.json");
        Json source = {{"mask", c.value}};
        Fields f(source, ctx, "Masked");
        m.Visit(f);
        EXPECT_EQ(m.mask.value, c.expected) << c.value.dump();
        // Compares both ways: a good value that reports an error fails just as a bad one that
        // stays silent does.
        EXPECT_EQ(!ctx.Errors().empty(), c.error) << c.value.dump();
    }
}

TEST(PhysicsSettings, ComponentsAuthoredInASceneSimulate) {
    World world;
    InstallPhysics(world, TestSettings());
    Json scene = Json::parse(R"({"objects": [
        {"name": "bullet", "position": [0, 0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "constraints": "None"},
            {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "offset": [0, 0]}]},
        {"name": "crate", "position": [5, 0, 0], "components": [
            {"type": "BoxCollider2D", "size": [2, 2]}]}]})");
    LogCapture capture;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, scene, "test-scene"));
    EXPECT_TRUE(capture.Errors().empty());
    GameObject& bullet = *world.Find("bullet");
    EXPECT_TRUE(bullet.GetComponent<Collider2D>()->IsTrigger());
    EXPECT_EQ(bullet.GetComponent<Collider2D>()->AttachedRigidbody(), bullet.GetComponent<Rigidbody2D>());
    // The ray starts inside the bullet's trigger circle, which the final false leaves out. The
    // crate is 2 wide and centred on x = 5, so its near side is at 4.
    auto hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::All(), false);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);

    // Check returns its errors as a list. Both mistakes must come back from one call, in the order
    // of the components.
    auto errors = SceneLoader::Check(Json::parse(R"({"objects": [{"name": "x", "components": [
        {"type": "Rigidbody2D", "bodyType": "Floating"}, {"type": "BoxCollider2D", "sise": [1, 1]}]}]})"),
                                     "bad-scene", true);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Floating"), std::string::npos);
    EXPECT_NE(errors[1].find("sise"), std::string::npos);
}

TEST(PhysicsSettings, GravityAndIgnoreLayerCollisionAtRunTime) {
    Scene s;
    GameObject& ball = s.Object("ball", {0, 0});
    s.Circle(ball, 0.2f);
    s.Body(ball, BodyType::Dynamic, 1.0f);
    s.Steps(10);
    // Compared exactly: with zero gravity, a gravity scale of 1 must not move the ball at all.
    EXPECT_EQ(ball.GetTransform().Position().y, 0.0f);  // no gravity in the test settings
    Physics2D::SetGravity({0, -10});
    // 50 steps of 0.02 s are one second, so the fall is about 10 / 2 = 5 m. Stepping can add a
    // little: updating velocity before position gives 5.1, which the tolerance allows.
    s.Steps(50);
    EXPECT_NEAR(ball.GetTransform().Position().y, -5.0f, 0.2f);

    // The floor spans y -7.5 to -6.5, below the ball, which is on layer 0 and already falling at
    // about 10 m/s.
    GameObject& floor = s.Object("floor", {0, -7}, kWall);
    s.Box(floor, {10, 1});
    s.Record(floor);
    Physics2D::IgnoreLayerCollision(0, kWall);
    // Set as (0, kWall) and read as (kWall, 0): the order of the two layers must not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kWall, 0));
    s.Steps(50);
    EXPECT_TRUE(s.log.empty());
    // Below the floor's underside, so the ball went through, and the empty log shows that no
    // contact was reported.
    EXPECT_LT(ball.GetTransform().Position().y, -7.5f);
}

}  // namespace
