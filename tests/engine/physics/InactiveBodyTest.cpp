// Bodies of inactive objects are switched off and kept (pooled objects come and go every shot),
// and come back on where their Transform stands when the object is activated again; kinematic
// bodies moved by their Transform get there by velocity and keep their own velocity.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTestScene.h"

namespace {

using namespace eng;
using namespace physics_test;

std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (Collider2D* c : found) out.push_back(c->Name());
    return out;
}

int EnabledBodies(PhysicsSystem& physics) {
    int n = 0;
    for (b2Body* b = physics.Box2DWorld().GetBodyList(); b; b = b->GetNext()) n += b->IsEnabled();
    return n;
}

struct Pooled : ::testing::Test {
    Scene s;
    GameObject& wall = s.Object("wall", {0, 0});
    GameObject& shot = s.Object("shot", {10, 0});
    void SetUp() override {
        s.Box(wall, {1, 1});
        s.Body(wall, BodyType::Dynamic).SetConstraints(RigidbodyConstraints2D::FreezeAll);
        s.Record(wall);
        s.Body(shot, BodyType::Kinematic);
        s.Circle(shot, 0.2f, true);
        s.Steps(1);
    }
};

TEST_F(Pooled, BodyIsKeptOffWhileInactiveAndComesBackWhereTheTransformStands) {
    EXPECT_EQ(EnabledBodies(s.physics), 2);

    shot.SetActive(false);
    EXPECT_EQ(s.physics.BodyCount(), 2u);  // kept, switched off
    EXPECT_EQ(EnabledBodies(s.physics), 1);
    shot.GetTransform().SetPosition({0, 0, 0});  // moved onto the wall while pooled
    s.Steps(3);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), std::vector<std::string>{"wall"});

    // Lent again somewhere else: on where it stands now, not where it was switched off.
    shot.GetTransform().SetPosition({10, 0, 0});
    shot.SetActive(true);
    shot.GetTransform().SetPosition({0.4f, 0, 0});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.4f, 0})), (std::vector<std::string>{"wall", "shot"}));
    s.Steps(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"wall trigger-enter:shot"}));
    EXPECT_EQ(EnabledBodies(s.physics), 2);
    EXPECT_EQ(s.physics.Box2DWorld().GetBodyCount(), 2);

    // Going back to the pool ends its contacts at once.
    shot.SetActive(false);
    s.Steps(1);
    EXPECT_EQ(s.log.back(), "wall trigger-exit:shot");
}

TEST_F(Pooled, PartsSwitchedOffWhileInactiveStayOffAfterActivation) {
    shot.SetActive(false);
    shot.GetComponent<Rigidbody2D>()->SetEnabled(false);
    shot.GetComponent<Collider2D>()->SetEnabled(false);
    shot.GetTransform().SetPosition({0, 0, 0});
    shot.SetActive(true);
    s.Steps(2);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(EnabledBodies(s.physics), 1);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), std::vector<std::string>{"wall"});

    // A collider enabled again without its body gets a static body of its own.
    shot.GetComponent<Collider2D>()->SetEnabled(true);
    s.Steps(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"wall trigger-enter:shot"}));
    EXPECT_EQ(shot.GetComponent<Collider2D>()->AttachedRigidbody(), nullptr);
}

TEST_F(Pooled, DestroyedWhileInactiveLeavesNoBody) {
    shot.SetActive(false);
    s.world.Destroy(shot);
    s.Steps(1);
    EXPECT_EQ(s.physics.BodyCount(), 1u);
    EXPECT_EQ(s.physics.Box2DWorld().GetBodyCount(), 1);
}

TEST(KinematicMovedByItsTransform, KeepsItsOwnVelocityAndTurn) {
    Scene s;
    GameObject& o = s.Object("o", {0, 0});
    Rigidbody2D& rb = s.Body(o, BodyType::Kinematic);
    s.Circle(o, 0.1f);
    rb.SetVelocity({1, 0});
    s.Steps(1);
    o.GetTransform().SetPosition({0.5f, 0.2f, 0});
    o.GetTransform().SetEulerAngles({0, 0, 30});
    s.Steps(1);
    EXPECT_NEAR(o.GetTransform().Position().x, 0.52f, 1e-4f);
    EXPECT_NEAR(o.GetTransform().Position().y, 0.2f, 1e-4f);
    EXPECT_NEAR(o.GetTransform().EulerAngles().z, 30, 1e-3f);
    EXPECT_NEAR(rb.Velocity().x, 1, 1e-5f);
    EXPECT_NEAR(rb.Rotation(), 30, 1e-3f);

    rb.SetVelocity({0, 0});
    o.GetTransform().SetPosition({0.7f, 0.2f, 0});
    s.Steps(1);
    EXPECT_EQ(o.GetTransform().Position(), Vec3(0.7f, 0.2f, 0));  // code alone moved it: exactly there
    EXPECT_NEAR(rb.Position().x, 0.7f, 1e-5f);
    EXPECT_EQ(rb.Velocity(), Vec2(0, 0));

    // Farther than one step may carry it: a jump.
    o.GetTransform().SetPosition({40, -3, 0});
    s.Steps(1);
    EXPECT_EQ(rb.Position(), Vec2(40, -3));
    EXPECT_EQ(o.GetTransform().Position(), Vec3(40, -3, 0));
}

}  // namespace
