// The animation relay: the attack-speed rule, clips played by name, and strike events that a
// per-frame request for the attack clip does not disturb.
#include <gtest/gtest.h>

#include <sstream>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/Character/AnimatorComponent.h"

namespace {

std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, float length, bool loop,
                                         std::vector<eng::AnimationEvent> events = {}) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    clip->Prepare();
    return clip;
}

struct Character {
    eng::World world;
    eng::Animator* animator = nullptr;
    AnimatorComponent* relay = nullptr;
    int strikes = 0;

    explicit Character(float attackLength = 0.8f) {
        eng::InstallAnimation(world);
        eng::GameObject& o = world.CreateObject("Hero");
        animator = &o.AddComponent<eng::Animator>();
        relay = &o.AddComponent<AnimatorComponent>();
        relay->SetAnimator(animator);
        auto idle = Clip("idle", 1, true);
        auto attack = Clip("attack", attackLength, true, {eng::AnimationEvent{attackLength / 2, "OnAttack", {}}});
        animator->AddState(idle);
        animator->AddState(attack);
        animator->SetDefaultState("idle");
        relay->Properties().IdleClip.Set(idle, "anim/idle.json");
        relay->Properties().AttackClip.Set(attack, "anim/attack.json");
        relay->onAttack.AddListener([this] { ++strikes; });
    }
};

struct SpeedCase {
    std::vector<float> rates;
    float expected;
    // "Rates_2_4", with "m" for a minus sign and "p" for a point, as test names allow.
    std::string Name() const {
        std::string name = "Rates";
        for (float r : rates) {
            std::ostringstream text;
            text << r;
            name += "_";
            for (char ch : text.str()) name += ch == '-' ? 'm' : ch == '.' ? 'p' : ch;
        }
        return name;
    }
    friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.Name() << " -> " << c.expected; }
};

class AttackClipSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(AttackClipSpeed, FitsTheClipIntoTheInterval) {
    Character c(0.8f);
    for (float rate : GetParam().rates) c.relay->UpdateAttackClipSpeed(rate);
    EXPECT_FLOAT_EQ(c.animator->Speed(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(AnimatorComponent, AttackClipSpeed,
                         ::testing::Values(SpeedCase{{2}, 1.6f},         // 0.8 s clip, 0.5 s interval
                                           SpeedCase{{1}, 1.0f},         // the clip fits: unchanged
                                           SpeedCase{{2, 4}, 3.2f},      // raised
                                           SpeedCase{{2, 4, 1}, 3.2f},   // lowered to a fitting rate: stays
                                           SpeedCase{{0}, 1.0f},         // endless interval
                                           SpeedCase{{-2}, 1.0f}),       // never a negative speed
                         [](const auto& info) { return info.param.Name(); });

TEST(AnimatorComponent, PlaysStatesByClipNameAndSkipsUnsetClips) {
    Character c;
    c.relay->PlayIdle();
    c.world.StepFrames(1);
    EXPECT_EQ(c.animator->CurrentState(), "idle");
    c.relay->PlayAttack();
    EXPECT_EQ(c.animator->CurrentState(), "attack");
    c.relay->PlayDeath();  // no death clip
    c.relay->PlayWalk();
    EXPECT_EQ(c.animator->CurrentState(), "attack");
}

TEST(AnimatorComponent, AskingForTheAttackEveryFrameStillStrikesOncePerPass) {
    Character c(0.5f);
    c.world.StepFrames(1);
    for (int frame = 0; frame < 60; ++frame) {  // 1 s: two passes of a 0.5 s clip
        c.relay->PlayAttack();
        c.world.StepFrames(1);
    }
    EXPECT_EQ(c.strikes, 2);
}

TEST(AnimatorComponent, StrikeFrameComesFromTheClipEvent) {
    Character c(0.8f);
    c.world.StepFrames(1);
    c.relay->UpdateAttackClipSpeed(2);  // speed 1.6: the strike at 0.4 s of clip comes at 0.25 s
    c.relay->PlayAttack();
    c.world.StepGameSeconds(0.23);
    EXPECT_EQ(c.strikes, 0);
    c.world.StepGameSeconds(0.04);
    EXPECT_EQ(c.strikes, 1);
}

}  // namespace
