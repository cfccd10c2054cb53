// Cached world position, rotation and scale: every change of the transform itself, of an
// ancestor, of the parent link or of an ancestor's parent link shows at the next read.
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

using namespace eng;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(TransformCache, AncestorMovesTurnsScalesAndReparentingShowAtOnce) {
    World world;
    Transform& top = world.CreateObject("top").GetTransform();
    Transform& mid = world.CreateObject("mid", &top.GetGameObject()).GetTransform();
    Transform& leaf = world.CreateObject("leaf", &mid.GetGameObject()).GetTransform();
    mid.SetLocalPosition({1, 0, 0});
    leaf.SetLocalPosition({1, 0, 0});
    ExpectNear(leaf.Position(), {2, 0, 0});  // cached from here on

    top.SetLocalPosition({0, 5, 0});
    ExpectNear(leaf.Position(), {2, 5, 0});
    top.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(leaf.Position(), {0, 7, 0});
    EXPECT_NEAR(leaf.EulerAngles().z, 90, 1e-3f);
    ExpectNear(leaf.Right(), {0, 1, 0});
    top.SetLocalScale({2, 2, 1});
    ExpectNear(leaf.LossyScale(), {2, 2, 1});
    ExpectNear(leaf.Position(), {0, 9, 0});

    // Reparenting keeps the world pose, then follows the new parent.
    Transform& other = world.CreateObject("other").GetTransform();
    other.SetLocalPosition({-3, 0, 0});
    mid.SetParent(&other);
    ExpectNear(leaf.Position(), {0, 9, 0});
    other.SetLocalPosition({-4, 0, 0});
    ExpectNear(leaf.Position(), {-1, 9, 0});
    ExpectNear(leaf.LossyScale(), {2, 2, 1});

    // Without keeping the world pose, the local values now count from the new parent.
    leaf.SetParent(&top, false);
    Vec3 local = leaf.LocalPosition();
    ExpectNear(leaf.Position(), top.TransformPoint(local));
    leaf.SetParent(nullptr, false);
    ExpectNear(leaf.Position(), local);
    EXPECT_EQ(leaf.Rotation(), leaf.LocalRotation());
}

}  // namespace
