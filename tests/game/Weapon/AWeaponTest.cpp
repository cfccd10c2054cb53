// The weapon's reload clock and strike rules: first tick after 1 s, then every 1 / Rate s on an
// anchored schedule, restarted by a change of numbers; strikes only when reloaded and targeted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Weapon/AWeapon.h"
#include "game/Weapon/WeaponSounds.h"

namespace {

// Steps a weapon through game time frame by frame and compares its reload ticks and strikes with a
// worked-out schedule. CountingWeapon only counts its attacks, while WeaponFixture gives it a
// target and logs sounds and onAttack events in one ordered list. TickTimes strikes whenever the
// weapon is reloaded, which turns the reload flag into a list of times, and ExpectTicks allows
// each time up to a frame of delay. Expected times are absolute, so they rely on game time
// starting from zero with each fixture.
struct CountingWeapon : VornWeapon::AWeapon {
    int performed = 0;
    void PerformAttack(eng::Transform*) override { ++performed; }
};

struct WeaponFixture {
    // Declared first because the weapon and target below are created in it; it owns both, and the
    // pointers are only borrowed.
    eng::World world;
    CountingWeapon* weapon = &world.CreateObject("Weapon").AddComponent<CountingWeapon>();
    eng::GameObject* target = &world.CreateObject("Target");
    std::vector<std::string> log;

    WeaponFixture() {
        WeaponSounds::SetPlayer([this](const std::string& id) { log.push_back("sound " + id); });
        weapon->onAttack.AddListener([this](eng::Transform* t) { log.push_back("attack " + t->GetGameObject().Name()); });
        weapon->SetTarget(&target->GetTransform());
    }
    // The sound player is shared by all weapons and its lambda holds this fixture's address, so it
    // must be cleared before the fixture goes away.
    ~WeaponFixture() { WeaponSounds::SetPlayer({}); }

    // Game times of the reload ticks until `until`, striking at once after each one.
    std::vector<double> TickTimes(double until) {
        std::vector<double> ticks;
        // The small margin keeps rounding in the summed frame times from adding one more frame.
        while (eng::Time::GameTime() < until - 1e-6) {
            world.StepFrames(1);
            if (weapon->IsReloaded()) {
                ticks.push_back(eng::Time::GameTime());
                // Striking clears the flag, so the next tick can be seen; otherwise every later
                // frame would be recorded. This needs a living target, since Attack does nothing
                // without one.
                weapon->Attack();
            }
        }
        return ticks;
    }
};

void ExpectTicks(const std::vector<double>& got, const std::vector<double>& want) {
    // Stops here on a length mismatch, before the loop could index past the end of `got`.
    ASSERT_EQ(got.size(), want.size());
    // A tick runs in the first frame at or after its due time.
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_GE(got[i], want[i] - 1e-4) << i;
        // With a due time of 1.5, anything from 1.4999 to just under 1.5167 passes.
        EXPECT_LT(got[i], want[i] + 1.0 / 60) << i;
    }
}

TEST(AWeapon, ReloadsFirstAfterOneSecondThenEveryPeriod) {
    WeaponFixture f;
    f.weapon->Init(eng::LayerMask::All(), WeaponProperties(2, 5));
    EXPECT_FALSE(f.weapon->IsReloaded());
    // Rate 2 gives a period of 0.5 s, yet the first tick comes at 1.0, not 0.5. Stopping at 2.6
    // leaves room for the tick due at 2.5 to run a frame late.
    ExpectTicks(f.TickTimes(2.6), {1.0, 1.5, 2.0, 2.5});
    EXPECT_EQ(f.weapon->performed, 4);
}

TEST(AWeapon, ALateStrikeIsFollowedByTheRegularTick) {
    WeaponFixture f;
    f.weapon->Init(eng::LayerMask::All(), WeaponProperties(2, 5));
    f.world.StepGameSeconds(1.2);
    EXPECT_TRUE(f.weapon->IsReloaded());
    f.weapon->Attack();
    EXPECT_FALSE(f.weapon->IsReloaded());
    // The tick of 1.0 was spent at 1.2, but the next is due at 1.5, not 1.7: periods count from
    // the previous tick, not from the strike.
    ExpectTicks(f.TickTimes(2.1), {1.5, 2.0});
}

TEST(AWeapon, ANewRateRestartsTheClockAnchoredAtTheChange) {
    WeaponFixture f;
    std::vector<float> rates;
    // Added before Init because Init announces its rate too, which is the 2 in the final list.
    f.weapon->onAttackRateChanged.AddListener([&](float r) { rates.push_back(r); });
    f.weapon->Init(eng::LayerMask::All(), WeaponProperties(2, 5));
    f.TickTimes(2.2);
    f.weapon->UpdateProps(WeaponProperties(4, 5));
    double changedAt = eng::Time::GameTime();
    std::vector<double> ticks = f.TickTimes(4.0);
    // The change comes at about 2.2, so the old tick due at 2.5 is dropped. The new ones fall near
    // 3.2, 3.45, 3.7 and 3.95, and the next, near 4.2, is past the end.
    ExpectTicks(ticks, {changedAt + 1, changedAt + 1.25, changedAt + 1.5, changedAt + 1.75});
    EXPECT_EQ(rates, (std::vector<float>{2, 4}));
}

// 1 / 0 is an endless period: the first tick comes, the next never does.
TEST(AWeapon, RateOfZeroReloadsOnceAfterOneSecond) {
    WeaponFixture f;
    eng::LogCapture capture;
    f.weapon->Init(eng::LayerMask::All(), WeaponProperties(0, 5));
    // Zero is an accepted rate, unlike a negative one, which is logged.
    EXPECT_TRUE(capture.Errors().empty());
    ExpectTicks(f.TickTimes(5), {1.0});
    EXPECT_EQ(f.weapon->performed, 1);
}

TEST(AWeapon, NegativeRateIsReportedAndNeverReloads) {
    WeaponFixture f;
    eng::LogCapture capture;
    f.weapon->Init(eng::LayerMask::All(), WeaponProperties(-1, 5));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Weapon"), std::string::npos);
    EXPECT_TRUE(f.TickTimes(5).empty());
}

TEST(AWeapon, StrikesOnlyWhenReloadedAndTheTargetExists) {
    WeaponFixture f;
    f.weapon->Init(eng::LayerMask::All(), WeaponProperties(1, 5));
    f.weapon->Attack();  // not reloaded: nothing, not even a sound
    EXPECT_TRUE(f.log.empty());

    f.world.StepGameSeconds(1.0);
    ASSERT_TRUE(f.weapon->IsReloaded());
    f.world.Destroy(*f.target);
    f.weapon->Attack();
    EXPECT_FALSE(f.weapon->IsTargeted());
    // A refused strike does not use up the reload, so the next target can be hit without another
    // wait. No frame passes after Destroy, so the target counts as gone at once.
    EXPECT_TRUE(f.weapon->IsReloaded());
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.weapon->performed, 0);

    eng::GameObject& next = f.world.CreateObject("Next");
    f.weapon->SetTarget(&next.GetTransform());
    f.weapon->Attack();
    EXPECT_EQ(f.weapon->performed, 1);
    // The sound comes before the onAttack event, and the two refused strikes left no entry.
    EXPECT_EQ(f.log, (std::vector<std::string>{"sound ", "attack Next"}));
}

TEST(AWeapon, DeInitStopsTheClockAndDropsCodeListenersButKeepsState) {
    WeaponFixture f;
    f.weapon->Init(eng::LayerMask::All(), WeaponProperties(2, 5));
    f.world.StepGameSeconds(1.0);
    ASSERT_TRUE(f.weapon->IsReloaded());
    f.weapon->DeInit();
    EXPECT_EQ(f.weapon->onAttack.ListenerCount(), 0u);
    // The reload gained before DeInit can still be spent. If this call did not use it up,
    // TickTimes would record it in its first frame.
    f.weapon->Attack();
    // A running clock would have ticked at 1.5, 2.0 and 2.5.
    EXPECT_TRUE(f.TickTimes(3).empty());
    EXPECT_TRUE(f.weapon->IsTargeted());
}

}  // namespace
