// Animator: clip events at their time and once per pass, playing the playing state continues it,
// one speed for all states, transitions at a clip's end, loops, sprite and transform tracks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Registers the methods that clip events call, and notes the game time of each call.
struct Probe : Component {
    std::vector<std::string> calls;
    std::function<void()> onHit;
    void Visit(Fields& f) override {
        f.Method("OnHit", [this] {
            calls.push_back("hit@" + std::to_string(static_cast<int>(Time::GameTime() * 1000 + 0.5)));
            if (onHit) onHit();
        });
        f.Method("Say", [this](const Json& arg) { calls.push_back("say " + arg.get<std::string>()); });
    }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

struct AnimatorTest : ::testing::Test {
    World world;
    GameObject& hero = world.CreateObject("hero");
    Probe& probe = hero.AddComponent<Probe>();
    Animator* animator = nullptr;

    AnimatorTest() { InstallAnimation(world); }

    // Idle loops (1 s); attack (0.8 s, hit at 0.5) goes back to idle.
    void Build(bool attackLoops = false, std::string attackNext = "idle") {
        GameObject& o = hero;
        o.SetActive(false);
        animator = &o.AddComponent<Animator>();
        animator->AddState(Clip("idle", 1.0f, true));
        auto attack = Clip("attack", 0.8f, attackLoops);
        attack->events.push_back({0.5f, "OnHit", Json()});
        animator->AddState(attack, attackNext);
        o.SetActive(true);
    }
    void Seconds(double s) { world.StepGameSeconds(s); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndEventsFireOnceAtTheirTime) {
    Build();
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->Play("attack");
    Seconds(2.0);
    // 0.5 s into the clip; the frame that crosses it is the 30th (0.5 s) or the 31st.
    ASSERT_EQ(probe.calls.size(), 1u);
    EXPECT_TRUE(probe.calls[0] == "hit@500" || probe.calls[0] == "hit@517") << probe.calls[0];
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, PlayingThePlayingStateContinuesIt) {
    Build();
    animator->Play("attack");
    // The driver asks for the attack every frame: the clip still reaches its hit, once per pass.
    for (int i = 0; i < 45; ++i) {
        animator->Play("attack");
        world.StepFrames(1);
    }
    EXPECT_EQ(probe.calls.size(), 1u);
    EXPECT_EQ(animator->CurrentState(), "attack");
    Seconds(0.1);
    EXPECT_EQ(animator->CurrentState(), "idle");  // the attack ended at 0.8 s

    // Another state starts from its beginning; asking for it again does not restart it.
    animator->Play("attack");
    Seconds(0.3);
    animator->Play("attack");
    EXPECT_NEAR(animator->StateTime(), 0.3f, 0.02f);
    animator->Play("attack", 0.0f);  // an explicit start time restarts
    EXPECT_EQ(animator->StateTime(), 0.0f);
}

TEST_F(AnimatorTest, SpeedAppliesToEveryState) {
    Build();
    animator->SetSpeed(2.0f);
    Seconds(0.25);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.02f);  // idle at double speed
    animator->Play("attack");
    Seconds(0.4);  // 0.8 s of clip: the hit at 0.5 came at 0.25 s of game time
    ASSERT_EQ(probe.calls.size(), 1u);
    EXPECT_EQ(animator->CurrentState(), "idle");

    animator->SetSpeed(0.0f);
    float t = animator->StateTime();
    Seconds(1.0);
    EXPECT_EQ(animator->StateTime(), t);
}

TEST_F(AnimatorTest, GameTimeDrivesIt) {
    Build();
    animator->Play("attack");
    Time::SetTimeScale(0);
    world.StepFrames(120);
    EXPECT_EQ(animator->StateTime(), 0.0f);
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, TransitionAtTheEndCarriesTheRestOfTheFrame) {
    Build();
    animator->Play("attack");
    Seconds(1.0);  // 0.8 s of attack, then 0.2 s of idle
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_NEAR(animator->StateTime(), 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(animator->CurrentClipLength(), 1.0f);
}

TEST_F(AnimatorTest, LoopingClipFiresEachPass) {
    Build(true);
    animator->Play("attack");
    Seconds(2.0);  // passes end at 0.8 and 1.6: hits at 0.5, 1.3
    EXPECT_EQ(probe.calls.size(), 2u);
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_NEAR(animator->StateTime(), 0.4f, 0.02f);
}

// Event targets are found once, and again when the object's components change.
TEST_F(AnimatorTest, EventsReachComponentsAddedOrRemovedBetweenPasses) {
    Build(true);
    animator->Play("attack");
    Seconds(0.6);  // first hit at 0.5
    Probe& late = hero.AddComponent<Probe>();
    Seconds(0.8);  // second hit at 1.3
    EXPECT_EQ(probe.calls.size(), 2u);
    EXPECT_EQ(late.calls.size(), 1u);
    world.Destroy(probe);
    Seconds(0.8);  // third hit at 2.1
    EXPECT_EQ(late.calls.size(), 2u);
}

TEST_F(AnimatorTest, NonLoopingClipWithoutNextHoldsItsEnd) {
    Build(false, "");
    animator->Play("attack");
    Seconds(3.0);
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
    EXPECT_EQ(probe.calls.size(), 1u);
    animator->Play("attack");  // still the playing state: it stays at its end
    Seconds(1.0);
    EXPECT_EQ(probe.calls.size(), 1u);
}

TEST_F(AnimatorTest, EventThatPlaysAnotherStateEndsThePass) {
    Build();
    auto clip = Clip("combo", 1.0f);
    clip->events = {{0.2f, "OnHit", Json()}, {0.4f, "Say", Json("late")}};
    animator->AddState(clip);
    probe.onHit = [this] { animator->Play("idle"); };
    animator->Play("combo");
    world.StepFrames(1);
    animator->Advance(0.5f);  // one long step over both events
    EXPECT_EQ(probe.calls.size(), 1u);
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, EventArgumentsUnknownStatesAndMissingMethods) {
    Build();
    auto clip = Clip("talk", 1.0f);
    clip->events = {{0.1f, "Say", Json("hello")}, {0.2f, "Vanish", Json()}};
    animator->AddState(clip);
    LogCapture capture;
    animator->Play("talk");
    animator->Play("dance");
    Seconds(0.5);
    animator->Play("talk", 0.0f);
    Seconds(0.5);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"say hello", "say hello"}));
    ASSERT_EQ(capture.Errors().size(), 2u);  // the missing method is reported once
    EXPECT_NE(capture.Errors()[0].find("no state \"dance\""), std::string::npos);
    EXPECT_NE(capture.Errors()[1].find("Vanish"), std::string::npos);
    EXPECT_EQ(animator->CurrentState(), "talk");
}

TEST_F(AnimatorTest, SpriteTrackFeedsTheRenderer) {
    Build();
    auto clip = Clip("walk", 0.4f, true);
    clip->sprites = {{0.0f, "walk_0.png"}, {0.2f, "walk_1.png"}};
    animator->AddState(clip);
    std::vector<std::string> shown;
    animator->onSpriteChanged.AddListener([&](const std::string& s) { shown.push_back(s); });
    animator->Play("walk");
    EXPECT_EQ(animator->CurrentSprite(), "walk_0.png");
    Seconds(0.5);
    EXPECT_EQ(shown, (std::vector<std::string>{"walk_0.png", "walk_1.png", "walk_0.png"}));
}

TEST_F(AnimatorTest, TransformTracksAddToWhateverElseMovesTheObject) {
    Build();
    auto clip = Clip("bob", 1.0f);
    clip->position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}};
    clip->scale = {{0.0f, {1, 1, 1}}, {1.0f, {2, 2, 1}}};
    animator->AddState(clip);
    Transform& t = hero.GetTransform();
    t.SetLocalPosition({5, 0, 0});
    animator->Play("bob");
    Seconds(0.5);
    t.Translate({1, 0, 0});  // game code moves it too
    Seconds(0.25);
    EXPECT_NEAR(t.LocalPosition().x, 6.0f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 0.75f, 0.02f);
    EXPECT_NEAR(t.LocalScale().x, 1.75f, 0.02f);

    animator->Play("idle");  // no transform tracks: the offsets go away
    EXPECT_NEAR(t.LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().x, 6.0f, 1e-4f);
}

TEST_F(AnimatorTest, ReenablingStartsTheDefaultState) {
    Build();
    animator->SetDefaultState("attack");
    animator->Play("idle");
    hero.SetActive(false);
    hero.SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_EQ(animator->StateTime(), 0.0f);
}

TEST(AnimatorContent, AuthoredAnimatorWithClipFiles) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("swarm_animator_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data/anim");
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/game.json") << R"({"objects": []})";
    std::ofstream(dir / "data/anim/idle.json") << R"({"type": "AnimationClip", "length": 1, "loop": true})";
    std::ofstream(dir / "data/anim/attack.json") << R"({"type": "AnimationClip", "name": "attack", "length": 0.5,
        "sprites": [{"time": 0, "sprite": "a.png"}], "events": [{"time": 0.25, "method": "Say", "arg": "strike"}]})";
    std::ofstream(dir / "data/anim/broken.json") << R"({"type": "AnimationClip", "length": 0, "events": [{"time": 1}]})";
    std::string oldRoot = Content::Root();
    Content::SetRoot(dir.string());
    {
        World world;
        InstallAnimation(world);
        Json scene = Json::parse(R"({"objects": [{"name": "bug", "components": [
            {"type": "Animator", "speed": 1, "defaultState": "idle", "states": [
                {"clip": "data/anim/idle.json"}, {"clip": "data/anim/attack.json", "next": "idle"}]}]}]})");
        LogCapture capture;
        ASSERT_TRUE(SceneLoader::LoadSceneJson(world, scene, "scene"));
        GameObject& bug = *world.Find("bug");
        Probe& probe = bug.AddComponent<Probe>();
        Animator& animator = *bug.GetComponent<Animator>();
        EXPECT_EQ(animator.CurrentState(), "idle");  // named after its file
        animator.Play("attack");
        EXPECT_EQ(animator.CurrentSprite(), "a.png");
        world.StepGameSeconds(0.6);
        EXPECT_EQ(probe.calls, std::vector<std::string>{"say strike"});
        EXPECT_EQ(animator.CurrentState(), "idle");
        EXPECT_TRUE(capture.Errors().empty());

        auto problems = ValidateContent(dir.string());
        ASSERT_EQ(problems.size(), 2u);
        EXPECT_NE(problems[0].find("length"), std::string::npos);
        EXPECT_NE(problems[1].find("method"), std::string::npos);
    }
    Content::SetRoot(oldRoot);
    Assets::ClearCache();
    fs::remove_all(dir);
}

}  // namespace
