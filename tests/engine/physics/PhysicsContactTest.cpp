// Contacts through real Box2D in a headless world: what is reported, to whom, when, and what is
// dropped when objects go inactive or away during a dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestScene.h"

using namespace eng;
using namespace physics_test;

namespace {

// Builds small scenes of colliders and bodies, runs them for a set number of fixed steps and
// compares the contact lines that came out. Recorders put on objects write to the one log of their
// scene, each line naming the receiver, the event and the other side, as in "bug
// trigger-enter:trap". Tests that care about order or stray lines compare the whole log; others
// count a single line with this helper. A recorder also keeps the contacts it was handed, for
// checks on points, normals and colliders. Several tests clear the log between phases, so that
// later checks see new lines only.
int Count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

TEST(PhysicsContact, DynamicTriggerBulletEntersStaticEnemyOnceAfterTheStep) {
    Scene s;
    GameObject& enemy = s.Object("enemy", {2, 0});
    s.Box(enemy, {1, 1});
    ContactRecorder& enemyLog = s.Record(enemy);
    GameObject& bullet = s.Object("bullet", {0, 0});
    s.Circle(bullet, 0.1f, true);
    s.Body(bullet, BodyType::Dynamic).SetVelocity({5, 0});
    ContactRecorder& bulletLog = s.Record(bullet);

    s.Steps(60);  // 1.2 s: in at ~0.28 s, out at ~0.52 s

    EXPECT_EQ(s.log, (std::vector<std::string>{"enemy trigger-enter:bullet", "bullet trigger-enter:enemy",
                                                "enemy trigger-exit:bullet", "bullet trigger-exit:enemy"}));
    // Box2D refuses to create or destroy bodies while its world is locked during a step, so
    // callbacks that change the scene have to run after it.
    EXPECT_FALSE(enemyLog.sawLockedWorld);
    EXPECT_FALSE(bulletLog.sawLockedWorld);
    ASSERT_FALSE(bulletLog.contacts.empty());
    const Contact2D& c = bulletLog.contacts.front();
    EXPECT_TRUE(c.isTrigger);
    // The contact is told from the receiver's side: on the bullet's recorder, ownCollider is the
    // bullet's and collider is the enemy's.
    EXPECT_EQ(c.ownCollider, bullet.GetComponent<Collider2D>());
    EXPECT_EQ(c.collider, enemy.GetComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);  // the enemy has a static body of its own
    EXPECT_NEAR(c.point.x, 1.5f, 0.15f);  // near the enemy's left face
    // The body was written back before the dispatch: the bullet's Transform is already at the face.
    EXPECT_GT(bullet.GetTransform().Position().x, 3.0f);
}

// The facing sides are 1 m apart (0.5 and 1.5), so at 2 m/s they meet after about 25 steps. In the
// remaining 15 the pusher moves on to x = 1.6 with its face at 2.1, which puts the crate's centre
// near 2.6, well past the 2.3 asked for at the end.
TEST(PhysicsContact, KinematicIntoDynamicCollidesWithPointAndNormalTowardTheReceiver) {
    Scene s;
    GameObject& crate = s.Object("crate", {2, 0});
    s.Box(crate, {1, 1});
    s.Body(crate, BodyType::Dynamic);
    ContactRecorder& crateLog = s.Record(crate);
    GameObject& pusher = s.Object("pusher", {0, 0});
    s.Box(pusher, {1, 1});
    s.Body(pusher, BodyType::Kinematic).SetVelocity({2, 0});
    ContactRecorder& pusherLog = s.Record(pusher);

    s.Steps(40);

    // These stop the test on failure, because front() on an empty vector below would be undefined
    // behaviour.
    ASSERT_EQ(Count(s.log, "crate collision-enter:pusher"), 1);
    ASSERT_EQ(Count(s.log, "pusher collision-enter:crate"), 1);
    const Contact2D& onCrate = crateLog.contacts.front();
    const Contact2D& onPusher = pusherLog.contacts.front();
    EXPECT_FALSE(onCrate.isTrigger);
    EXPECT_NEAR(onCrate.normal.x, 1.0f, 1e-4f);  // from the pusher toward the crate
    EXPECT_NEAR(onPusher.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(onCrate.point.x, 1.5f, 0.1f);
    EXPECT_EQ(onCrate.rigidbody, pusher.GetComponent<Rigidbody2D>());
    // The dynamic crate was pushed and its Transform follows its body.
    EXPECT_GT(crate.GetTransform().Position().x, 2.3f);
}

// All three boxes overlap from the start, giving a kinematic-static, a kinematic-kinematic and
// another kinematic-static pair. Box2D makes contacts only where at least one of the two bodies is
// dynamic, so even the trigger on "a" reports nothing.
TEST(PhysicsContact, NoContactWithoutADynamicBody) {
    Scene s;
    GameObject& a = s.Object("a", {0, 0});
    s.Box(a, {1, 1}, true);
    s.Body(a, BodyType::Kinematic);
    s.Record(a);
    GameObject& b = s.Object("b", {0.2f, 0});
    s.Box(b, {1, 1});
    s.Record(b);
    GameObject& c = s.Object("c", {-0.2f, 0});
    s.Box(c, {1, 1});
    s.Body(c, BodyType::Kinematic);
    s.Record(c);

    s.Steps(5);

    EXPECT_TRUE(s.log.empty());
}

// Both bullets begin to touch the enemy in the same step, so both enters are due in one dispatch.
// The callback for the first switches off the other bullet, and the enter still waiting for that
// one must then reach neither side.
TEST(PhysicsContact, ObjectDeactivatedEarlierInTheDispatchGetsNothing) {
    PhysicsSettings settings = TestSettings();
    // The two bullets lie on the same spot; without this they would collide with each other and
    // add lines of their own to the log.
    settings.SetCollides(kBullet, kBullet, false);
    Scene s(settings);
    GameObject& enemy = s.Object("enemy", {0, 0});
    s.Box(enemy, {2, 2}, true);
    ContactRecorder& enemyLog = s.Record(enemy);
    GameObject& first = s.Object("first", {0, 0}, kBullet);
    GameObject& second = s.Object("second", {0, 0}, kBullet);
    for (GameObject* b : {&first, &second}) {
        s.Circle(*b, 0.2f);
        s.Body(*b, BodyType::Dynamic);
        s.Record(*b);
    }
    // The enemy's first enter takes the other bullet off the field.
    enemyLog.onEnter = [&](const Contact2D& c) {
        (c.gameObject == &first ? second : first).SetActive(false);
    };

    s.Steps(1);
    s.Steps(3);  // the exit of the deactivated bullet's contact is not reported either

    ASSERT_EQ(enemyLog.contacts.size(), 1u);
    // Which bullet is dispatched first is left open: the test reads it from the contact and
    // derives the dropped one, so it holds for either order.
    std::string hit = enemyLog.contacts.front().gameObject->Name();
    std::string dropped = hit == "first" ? "second" : "first";
    EXPECT_EQ(Count(s.log, hit + " trigger-enter:enemy"), 1);
    for (const std::string& line : s.log) EXPECT_EQ(line.find(dropped), std::string::npos) << line;
}

// The whole log is compared after the deactivation, so the trap's exit must be the only line: the
// inactive bug gets no exit of its own. Once active again it still overlaps the trap, and both
// sides get a new enter without anything having moved.
TEST(PhysicsContact, DeactivatingEndsContactsWithAnExitToTheOtherSide) {
    Scene s;
    GameObject& trap = s.Object("trap", {0, 0});
    s.Box(trap, {2, 2}, true);
    s.Record(trap);
    GameObject& bug = s.Object("bug", {0, 0});
    s.Circle(bug, 0.2f);
    s.Body(bug, BodyType::Dynamic);
    s.Record(bug);
    s.Steps(1);
    ASSERT_EQ(Count(s.log, "trap trigger-enter:bug"), 1);
    s.log.clear();

    bug.SetActive(false);
    s.Steps(1);
    EXPECT_EQ(s.log, std::vector<std::string>{"trap trigger-exit:bug"});

    // Back from its pool: a fresh enter.
    s.log.clear();
    bug.SetActive(true);
    s.Steps(1);
    EXPECT_EQ(Count(s.log, "trap trigger-enter:bug"), 1);
    EXPECT_EQ(Count(s.log, "bug trigger-enter:trap"), 1);
}

// Unlike deactivation, destruction gives the trap no exit either, since the collider the contact
// would name is gone. The one body left is the trap's static one.
TEST(PhysicsContact, DestroyedColliderGetsNoCallbacksAndItsExitIsDropped) {
    Scene s;
    GameObject& trap = s.Object("trap", {0, 0});
    s.Box(trap, {2, 2}, true);
    s.Record(trap);
    GameObject& bug = s.Object("bug", {0, 0});
    s.Circle(bug, 0.2f);
    s.Body(bug, BodyType::Dynamic);
    s.Record(bug);
    s.Steps(1);
    s.log.clear();

    s.world.Destroy(bug);
    s.Steps(3);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.physics.BodyCount(), 1u);
}

// The bug is switched off before its collider and body are added, so this covers parts that were
// never active, not ones switched off later.
TEST(PhysicsContact, InactiveObjectHasNoBodyAndNoContacts) {
    Scene s;
    GameObject& trap = s.Object("trap", {0, 0});
    s.Box(trap, {2, 2}, true);
    s.Record(trap);
    GameObject& bug = s.Object("bug", {0, 0});
    bug.SetActive(false);
    s.Circle(bug, 0.2f);
    s.Body(bug, BodyType::Dynamic);
    s.Record(bug);

    s.Steps(3);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.physics.BodyCount(), 1u);
    EXPECT_EQ(s.physics.OverlapPointAll({0, 0}, LayerMask::All(), true).size(), 1u);

    bug.SetActive(true);
    // The body is there as soon as SetActive returns, before any step; only the contact has to
    // wait for the next one.
    EXPECT_EQ(s.physics.BodyCount(), 2u);
    s.Steps(1);
    EXPECT_EQ(Count(s.log, "trap trigger-enter:bug"), 1);
}

// The trap has no Rigidbody2D and starts 10 m away. Setting its Transform must carry its static
// body along in time for the very next step, and the bug, which did not move, gets the enter.
TEST(PhysicsContact, MovingATransformMovesItsBodyBeforeTheNextStep) {
    Scene s;
    GameObject& bug = s.Object("bug", {0, 0});
    s.Circle(bug, 0.2f);
    s.Body(bug, BodyType::Dynamic);
    s.Record(bug);
    GameObject& trap = s.Object("trap", {10, 0});
    s.Box(trap, {1, 1}, true);
    s.Steps(2);
    ASSERT_TRUE(s.log.empty());

    trap.GetTransform().SetPosition({0, 0, 0});
    s.Steps(1);
    EXPECT_EQ(s.log, std::vector<std::string>{"bug trigger-enter:trap"});

    // A dynamic body moved by code goes where it is put and keeps its velocity.
    bug.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    // At 1 m/s for 50 steps of 0.02 s the bug travels 1 m, from x = -5 to -4. Had the jump been
    // turned into velocity or had it reset the velocity, x would end elsewhere.
    bug.GetTransform().SetPosition({-5, 3, 0});
    s.Steps(50);
    EXPECT_NEAR(bug.GetTransform().Position().x, -4.0f, 0.01f);
    EXPECT_NEAR(bug.GetTransform().Position().y, 3.0f, 1e-4f);
}

// Collisions are switched off for all layers and one pair is switched on again, so a row expects
// contact only if it is that pair, in either order. Each row gets a fresh scene, as an earlier
// contact would otherwise leave lines in the log.
TEST(PhysicsContact, LayerMatrixFiltersPairs) {
    struct Case {
        int bulletLayer, targetLayer;
        bool expected;
    };
    const Case cases[] = {
        {kBullet, kEnemy, true},   // listed pair
        {kBullet, kWall, false},   // not listed
        {kBullet, kBullet, false},
        {kEnemy, kBullet, true},   // either order
    };
    PhysicsSettings settings = TestSettings();
    settings.SetAllCollide(false);
    settings.SetCollides(kBullet, kEnemy, true);
    for (const Case& c : cases) {
        Scene s(settings);
        GameObject& target = s.Object("target", {0, 0}, c.targetLayer);
        s.Box(target, {1, 1});
        s.Record(target);
        GameObject& bullet = s.Object("bullet", {0, 0}, c.bulletLayer);
        s.Circle(bullet, 0.2f, true);
        s.Body(bullet, BodyType::Dynamic);
        s.Steps(1);
        EXPECT_EQ(!s.log.empty(), c.expected) << c.bulletLayer << " vs " << c.targetLayer;
    }
}

// The two shapes overlap throughout, but the wall layer keeps them apart at first. Changing the
// layer must make the pair be judged again, although neither object moves and no new overlap
// begins.
TEST(PhysicsContact, LayerChangesApplyToLaterContacts) {
    PhysicsSettings settings = TestSettings();
    settings.SetAllCollide(false);
    settings.SetCollides(kBullet, kEnemy, true);
    Scene s(settings);
    GameObject& target = s.Object("target", {0, 0}, kWall);
    s.Box(target, {1, 1});
    s.Record(target);
    GameObject& bullet = s.Object("bullet", {0, 0}, kBullet);
    s.Circle(bullet, 0.2f, true);
    s.Body(bullet, BodyType::Dynamic);
    s.Steps(2);
    ASSERT_TRUE(s.log.empty());

    target.SetLayer(kEnemy);
    s.Steps(1);
    EXPECT_EQ(s.log, std::vector<std::string>{"target trigger-enter:bullet"});
}

// Unfrozen, 3 m/s over 25 steps would carry the arrow 1.5 m. While frozen it must stay exactly at
// the origin and read back zero velocity, even though the velocity was set after the constraint.
TEST(PhysicsContact, FrozenBodyStaysWhereItIsAndStillReportsContacts) {
    Scene s;
    GameObject& arrow = s.Object("arrow", {0, 0});
    s.Circle(arrow, 0.2f);
    Rigidbody2D& rb = s.Body(arrow, BodyType::Dynamic, 1.0f);
    rb.SetConstraints(RigidbodyConstraints2D::FreezeAll);
    rb.SetVelocity({3, 0});
    s.Record(arrow);
    s.Steps(25);
    EXPECT_EQ(arrow.GetTransform().Position(), Vec3(0, 0, 0));
    EXPECT_EQ(rb.Velocity(), Vec2(0, 0));

    // The wall spans x = 0.05 to 0.55 and so cuts into the arrow's radius of 0.2. A solid overlap
    // normally pushes a dynamic body out; here the contact is reported and the arrow stays put.
    GameObject& wall = s.Object("wall", {0.3f, 0});
    s.Box(wall, {0.5f, 2});
    s.Steps(2);
    EXPECT_EQ(Count(s.log, "arrow collision-enter:wall"), 1);
    EXPECT_NEAR(arrow.GetTransform().Position().x, 0.0f, 1e-5f);

    // Freed again (and clear of the wall), it moves by its velocity.
    wall.SetActive(false);
    // The constraint is lifted before the velocity is set, since a frozen body reads zero. Ten
    // steps at -3 m/s then give -0.6 m, away from where the wall stood.
    rb.SetConstraints(RigidbodyConstraints2D::None);
    rb.SetVelocity({-3, 0});
    s.Steps(10);
    EXPECT_NEAR(arrow.GetTransform().Position().x, -0.6f, 0.01f);
}

// The hitbox has a collider but no body, so it joins the body of its parent, and a single body
// serves both objects. One touch is reported to the collider's object and to the body's object.
// After 100 steps at 1 m/s the child has moved 2 m along with the parent.
TEST(PhysicsContact, ContactsReachTheAttachedBodysObjectAndChildCollidersMoveWithIt) {
    Scene s;
    GameObject& enemy = s.Object("enemy", {0, 0});
    s.Body(enemy, BodyType::Dynamic).SetVelocity({1, 0});
    ContactRecorder& enemyLog = s.Record(enemy);
    GameObject& hitbox = s.world.CreateObject("hitbox", &enemy);
    hitbox.GetTransform().SetLocalPosition({0, 1, 0});
    s.Circle(hitbox, 0.3f);
    s.Record(hitbox);
    EXPECT_EQ(hitbox.GetComponent<Collider2D>()->AttachedRigidbody(), enemy.GetComponent<Rigidbody2D>());
    EXPECT_EQ(s.physics.BodyCount(), 1u);

    GameObject& spike = s.Object("spike", {2, 1});
    s.Box(spike, {0.2f, 0.2f}, true);
    s.Steps(100);

    EXPECT_EQ(Count(s.log, "hitbox trigger-enter:spike"), 1);
    EXPECT_EQ(Count(s.log, "enemy trigger-enter:spike"), 1);
    // The enemy has no collider itself; ownCollider tells it which child was hit.
    EXPECT_EQ(enemyLog.contacts.front().ownCollider, hitbox.GetComponent<Collider2D>());
    EXPECT_NEAR(hitbox.GetTransform().Position().x, 2.0f, 0.02f);
}

// The throwing component shares its object with a recorder, so the test shows that an exception
// ends just that one callback: the other component on the trap and the bug on the far side still
// get theirs. The single error must name the callback and carry the exception's text.
TEST(PhysicsContact, ExceptionInACallbackIsLoggedAndOthersStillRun) {
    struct Throws : Component {
        void OnTriggerEnter2D(const Contact2D&) override { throw std::runtime_error("boom"); }
    };
    Scene s;
    GameObject& trap = s.Object("trap", {0, 0});
    s.Box(trap, {2, 2}, true);
    trap.AddComponent<Throws>();
    s.Record(trap);
    GameObject& bug = s.Object("bug", {0, 0});
    s.Circle(bug, 0.2f);
    s.Body(bug, BodyType::Dynamic);
    s.Record(bug);

    LogCapture capture;
    s.Steps(1);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("OnTriggerEnter2D"), std::string::npos);
    EXPECT_NE(capture.Errors()[0].find("boom"), std::string::npos);
    EXPECT_EQ(Count(s.log, "trap trigger-enter:bug"), 1);
    EXPECT_EQ(Count(s.log, "bug trigger-enter:trap"), 1);
}

// Only the wall has a recorder, and its log holds two enters with no exit between them: a collider
// that is disabled gets no exit for the contacts it loses. Code that pairs enters with exits
// cannot rely on one here.
TEST(PhysicsContact, DisabledColliderLeavesAndComesBack) {
    Scene s;
    GameObject& wall = s.Object("wall", {0, 0});
    BoxCollider2D& box = s.Box(wall, {1, 1}, true);
    s.Record(wall);
    GameObject& bug = s.Object("bug", {0, 0});
    s.Circle(bug, 0.2f);
    s.Body(bug, BodyType::Dynamic);
    s.Steps(1);
    box.SetEnabled(false);
    s.Steps(1);
    box.SetEnabled(true);
    s.Steps(1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"wall trigger-enter:bug", "wall trigger-enter:bug"}));
}

// The arrow's velocity is never set; its Transform moves 4 m/s in OnUpdate. It touches the enemy
// (2.5 to 3.5) at x = 2.4, after 0.6 s, and clears it at 3.6, after 0.9 s, so one second of game
// time holds both the enter and the exit. The enemy must be dynamic, as a kinematic arrow makes no
// contact with a static body.
TEST(PhysicsContact, KinematicTriggerMovedByItsTransformHitsADynamicBody) {
    struct Fly : Component {
        void OnUpdate() override { GetTransform().Translate({4 * Time::DeltaTime(), 0, 0}); }
    };
    Scene s;
    GameObject& enemy = s.Object("enemy", {3, 0});
    s.Box(enemy, {1, 1});
    s.Body(enemy, BodyType::Dynamic);
    s.Record(enemy);
    GameObject& arrow = s.Object("arrow", {0, 0});
    s.Body(arrow, BodyType::Kinematic);
    s.Circle(arrow, 0.1f, true);
    arrow.AddComponent<Fly>();
    s.world.StepGameSeconds(1.0);
    EXPECT_EQ(s.log, (std::vector<std::string>{"enemy trigger-enter:arrow", "enemy trigger-exit:arrow"}));
    EXPECT_EQ(enemy.GetTransform().Position(), Vec3(3, 0, 0));  // a trigger pushes nothing
}

// The collider exists first and has a static body of its own. Adding a Rigidbody2D to the parent
// moves it over to that body, and the count stays at 1 because the static one goes away.
// Destroying the Rigidbody2D reverses this at once, without a step in between.
TEST(PhysicsContact, CollidersFollowTheRigidbodyAddedAboveThemAndLeaveWithIt) {
    Scene s;
    GameObject& enemy = s.Object("enemy", {0, 0});
    GameObject& hitbox = s.world.CreateObject("hitbox", &enemy);
    hitbox.GetTransform().SetLocalPosition({1, 0, 0});
    Collider2D& c = s.Circle(hitbox, 0.3f);
    EXPECT_EQ(c.AttachedRigidbody(), nullptr);
    EXPECT_EQ(s.physics.BodyCount(), 1u);

    Rigidbody2D& rb = s.Body(enemy, BodyType::Dynamic);
    EXPECT_EQ(c.AttachedRigidbody(), &rb);
    EXPECT_EQ(s.physics.BodyCount(), 1u);
    rb.SetVelocity({0, 1});
    s.Steps(50);
    // 50 steps at 1 m/s lift the hitbox from (1, 0) to (1, 1).
    EXPECT_TRUE(c.OverlapPoint({1, 1}));

    s.world.Destroy(rb);
    EXPECT_EQ(c.AttachedRigidbody(), nullptr);
    EXPECT_EQ(s.physics.BodyCount(), 1u);
    s.Steps(10);
    EXPECT_TRUE(c.OverlapPoint({1, 1}));  // static now: it stays
}

}  // namespace
