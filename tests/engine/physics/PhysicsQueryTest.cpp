// Ray casts and overlap queries: closest hit, layer masks, triggers, order, and that queries see
// colliders as they stand now (moved, resized, disabled, inactive).
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTestScene.h"

using namespace eng;
using namespace physics_test;

namespace {

// Sets boxes at known places and checks ray casts and overlap queries against distances worked out
// by hand. Most tests share a row of three boxes made anew for each of them, and compare the names
// of the objects found, in order, through this helper. The queries are static functions that take
// no world and act on the current one. No test here runs a step, so a change to a collider or
// Transform has to show in the very next query.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (Collider2D* c : cs) out.push_back(c->GetGameObject().Name());
    return out;
}

// The boxes cover x = 1.5 to 2.5, 3.5 to 4.5 and 5.5 to 6.5, and y = -0.5 to 0.5. The expected
// distances and hits in the tests below follow from these faces.
struct PhysicsQueryRow : ::testing::Test {
    Scene s;
    // Boxes of 1 m at x = 2 (Wall), 4 (Enemy, trigger), 6 (Enemy) on the x axis.
    void SetUp() override {
        s.Box(s.Object("wall", {2, 0}, kWall), {1, 1});
        s.Box(s.Object("ghost", {4, 0}, kEnemy), {1, 1}, true);
        s.Box(s.Object("enemy", {6, 0}, kEnemy), {1, 1});
    }
};

// The same ray is cast three times with a tighter filter. Without a mask the wall wins at 1.5 m;
// on the enemy layer the ghost does, as triggers count unless told otherwise; with triggers off
// the ray passes through the ghost to the enemy's face at 5.5 m.
TEST_F(PhysicsQueryRow, RaycastReturnsTheClosestHitOnTheMask) {
    auto hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "wall");
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

    hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::Of(kEnemy));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "ghost");

    hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::Of(kEnemy), false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "enemy");
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
}

// Each case returns no hit rather than an error, including a zero direction and an empty mask. The
// first ray stops at 1.4 m, just short of the wall's face at 1.5.
TEST_F(PhysicsQueryRow, RaycastMisses) {
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));        // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));             // wrong way
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));              // no direction
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::None()));
    auto fromInside = Physics2D::Raycast({2, 0}, {1, 0}, 10, LayerMask::Of(kWall));
    EXPECT_FALSE(fromInside);  // a ray starting inside a collider does not hit it
}

// The circle reaches from x = 2 to 6, so it cuts into all three boxes without covering the outer
// two. The single-result query must give the first entry of the matching list, and null when
// nothing is there.
TEST_F(PhysicsQueryRow, OverlapCircleAllAndFirstWithTriggersAndMasks) {
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 2.0f)), (std::vector<std::string>{"wall", "ghost", "enemy"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 2.0f, LayerMask::Of(kEnemy))),
              (std::vector<std::string>{"ghost", "enemy"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 2.0f, LayerMask::Of(kEnemy), false)),
              std::vector<std::string>{"enemy"});
    EXPECT_TRUE(Physics2D::OverlapCircleAll({4, 0}, 0.4f, LayerMask::Of(kWall)).empty());

    Collider2D* first = Physics2D::OverlapCircle({4, 0}, 2.0f, LayerMask::Of(kEnemy));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "ghost");
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0}, 2.0f, LayerMask::Of(kEnemy), false)->GetGameObject().Name(), "enemy");
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 1.0f), nullptr);
}

// The corner is 0.71 m from (3, 1), inside the radius of 0.75, and 0.85 m from (3.1, 1.1), outside
// 0.65. The second circle's bounds still reach down to (2.45, 0.45), past the corner, so a test on
// bounds alone would report it.
TEST_F(PhysicsQueryRow, CircleTouchesTheShapeNotItsBounds) {
    // The corner of the wall box is at (2.5, 0.5): a circle at (3, 1) of radius 0.75 reaches it,
    // one of radius 0.65 at (3.1, 1.1) does not (its bounds overlap, its disc does not).
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 1}, 0.75f, LayerMask::Of(kWall))), std::vector<std::string>{"wall"});
    EXPECT_TRUE(Physics2D::OverlapCircleAll({3.1f, 1.1f}, 0.65f, LayerMask::Of(kWall)).empty());
}

TEST_F(PhysicsQueryRow, QueriesSeeCollidersAsTheyStandNow) {
    GameObject& wall = *s.world.Find("wall");
    auto& box = *wall.GetComponent<BoxCollider2D>();
    // Gives -1 for a miss, so a negative result below means that nothing was hit. Only the moved
    // wall lies on this side of the origin.
    auto distanceLeft = [] {
        auto hit = Physics2D::Raycast({0, 0}, {-1, 0});
        return hit ? hit->distance : -1.0f;
    };

    wall.GetTransform().SetPosition({-3, 0, 0});
    EXPECT_NEAR(distanceLeft(), 2.5f, 1e-4f);
    box.SetSize({3, 1});
    EXPECT_NEAR(distanceLeft(), 1.5f, 1e-4f);
    wall.GetTransform().SetLocalScale({1.5f, 1, 1});  // 4.5 m wide
    EXPECT_NEAR(distanceLeft(), 0.75f, 1e-4f);
    // The offset of -1 becomes -1.5 at this scale, which puts the centre at -4.5 and the right
    // face at -4.5 + 2.25 = -2.25. Unscaled it would give 1.75.
    box.SetOffset({-1, 0});  // offsets scale with the object too
    EXPECT_NEAR(distanceLeft(), 2.25f, 1e-4f);

    box.SetEnabled(false);
    EXPECT_LT(distanceLeft(), 0);
    box.SetEnabled(true);
    EXPECT_NEAR(distanceLeft(), 2.25f, 1e-4f);
    wall.SetActive(false);
    EXPECT_LT(distanceLeft(), 0);
    EXPECT_TRUE(Physics2D::OverlapPointAll({-3, 0}).empty());
}

TEST_F(PhysicsQueryRow, OverlapPointAndColliderOverlapPoint) {
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({6.4f, 0.4f})), std::vector<std::string>{"enemy"});
    EXPECT_TRUE(Physics2D::OverlapPointAll({6.6f, 0}).empty());
    Collider2D& enemy = *s.world.Find("enemy")->GetComponent<Collider2D>();
    EXPECT_TRUE(enemy.OverlapPoint({5.6f, -0.4f}));
    EXPECT_FALSE(enemy.OverlapPoint({5.4f, 0}));
}

// Turned by 90 degrees, the 4 by 0.2 bar covers y = -2 to 2 but only x = -0.1 to 0.1, so the point
// above is hit and the one beside is not.
TEST(PhysicsQuery, RotatedBoxAndNoPhysicsSystem) {
    {
        Scene s;
        GameObject& bar = s.Object("bar", {0, 0});
        s.Box(bar, {4, 0.2f});
        bar.GetTransform().SetEulerAngles({0, 0, 90});
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 1.8f})), std::vector<std::string>{"bar"});
        EXPECT_TRUE(Physics2D::OverlapPointAll({1.8f, 0}).empty());
    }
    // The scene above is destroyed at the end of its block, leaving this world without a physics
    // system. Queries must then come back empty instead of failing.
    World bare;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 5).empty());
}

}  // namespace
