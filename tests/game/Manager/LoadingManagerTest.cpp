// The loading screen: the show routine's first look, the percent texts and captions of the
// start-up progress, the fades to the frame, the timed between-level loading and its curves.
#include <gtest/gtest.h>

#include <set>

#include "engine/content/SceneLoader.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Manager/LoadingManager.h"
#include "game/Manager/ServicesManager.h"
#include "tests/game/Manager/LocalizationFixture.h"

using namespace eng;

namespace {

// The authored layout the manager expects, with its widgets and curves.
std::string LoadingScene(const std::string& curves) {
    // The curve list is spliced between two raw strings. Screen and content start inactive, both
    // texts start as "?" and the fade has alpha 0.7, so a test can tell a value the manager wrote
    // from an authored one.
    return R"({"objects": [
      {"name": "LoadingManager", "components": [{"type": "LoadingManager",
        "loadingPanel": "UI/LoadingScreen", "contentPanel": "UI/LoadingScreen/Content",
        "progressSlider": "UI/LoadingScreen/Content/Bar", "progressText": "UI/LoadingScreen/Content/Percent",
        "descriptionText": "UI/LoadingScreen/Content/Caption", "fadePanel": "UI/LoadingScreen/Fade",
        "loadingAnimations": )" +
           curves + R"(}]},
      {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "LoadingScreen", "active": false, "components": [{"type": "RectTransform"}], "children": [
          {"name": "Content", "active": false, "components": [{"type": "RectTransform"}], "children": [
            {"name": "Bar", "components": [{"type": "RectTransform"},
              {"type": "Slider", "fillImage": "UI/LoadingScreen/Content/Bar/Fill"}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
            {"name": "Percent", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"}]},
            {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"}]}]},
          {"name": "Fade", "components": [{"type": "RectTransform"},
            {"type": "Image", "color": [0.1, 0.05, 0.2, 0.7]}]}]}]}]})";
}

// Goes from 0 at the start to 1 at the end in a straight line, so the bar equals the share of time
// passed: half the time shows 50%.
const char* const kStraight = R"([{"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}])";

class LoadingManagerTest : public LocalizationFixture {
protected:
    void SetUp() override {
        // Must run first: it creates the directories and writes a default loading table, which the
        // next call replaces.
        LocalizationFixture::SetUp();
        WriteTable("loading", TableXml({{"loading", "Loading…", "Загрузка…", "Yükleniyor…"},
                                        {"pool_enemies", "Enemies", "Враги", "Düşmanlar"}}));
        // Saved before Start brings up the localization service, which is why the tests expect
        // Russian captions.
        store->SetString("language_save", "Russian");
        services.Init();
        Random::Seed(1);
    }
    void TearDown() override {
        // Cleared before the base class drops the store and deletes the directory, so the global
        // does not point at a fixture being taken down.
        ServicesManager::Instance = nullptr;
        LocalizationFixture::TearDown();
    }

    // Localization started and registered, the loading screen loaded, its Init run to its end.
    LoadingManager& Start(const std::string& curves = kStraight) {
        // Registered before the loading screen's Init, which leads to captions being looked up.
        services.Register<LocalizationManager>(&StartService(world));
        // Opened after the localization start, so the check below covers the scene load alone.
        LogCapture capture;
        EXPECT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(LoadingScene(curves)), "game.json"));
        // The streamed message is evaluated only on failure, so indexing the first error is fine
        // when the list is empty.
        EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
        loading = world.Find("LoadingManager")->GetComponent<LoadingManager>();
        // The routine runs up to its first wait inside StartRoutine, so it is still running here
        // and finishes with the single frame below.
        RoutineHandle init = loading->StartRoutine(loading->Init(nullptr));
        EXPECT_TRUE(loading->IsRunning(init));
        world.StepFrames(1);
        EXPECT_FALSE(loading->IsRunning(init)) << "Init waits one frame";
        return *loading;
    }

    // The path must exist, as the result is dereferenced unchecked. Inactive objects are found
    // too, which ScreenUp and ContentUp depend on.
    GameObject& Object(const char* path) const { return *world.Find(path); }
    float Bar() const { return Object("UI/LoadingScreen/Content/Bar").GetComponent<Slider>()->Value(); }
    std::string Percent() const { return Object("UI/LoadingScreen/Content/Percent").GetComponent<Text>()->GetText(); }
    std::string Caption() const { return Object("UI/LoadingScreen/Content/Caption").GetComponent<Text>()->GetText(); }
    Image& Fade() const { return *Object("UI/LoadingScreen/Fade").GetComponent<Image>(); }
    float Alpha() const { return Fade().GetColor().a; }
    bool ScreenUp() const { return Object("UI/LoadingScreen").ActiveSelf(); }
    bool ContentUp() const { return Object("UI/LoadingScreen/Content").ActiveSelf(); }
    // Compares with the colour authored in LoadingScene. Alpha is left out because fades may
    // change alpha but must keep the tint.
    void ExpectAuthoredTint() const {
        Color c = Fade().GetColor();
        EXPECT_FLOAT_EQ(c.r, 0.1f);
        EXPECT_FLOAT_EQ(c.g, 0.05f);
        EXPECT_FLOAT_EQ(c.b, 0.2f);
    }

    ServicesManager services;
    World world;
    LoadingManager* loading = nullptr;
};

TEST_F(LoadingManagerTest, StartUpShowsAnEmptyScreenFirst) {
    Start();
    // The scene was loaded with both panels inactive, so these states come from Init.
    EXPECT_TRUE(ScreenUp());
    EXPECT_TRUE(ContentUp());
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(Caption(), "...");
    EXPECT_EQ(Alpha(), 0);
    ExpectAuthoredTint();
}

TEST_F(LoadingManagerTest, ProgressReportsShowPercentAndCaption) {
    Start();
    struct Case {
        float value;
        const char* percent;
        float bar;
    };
    // Percent and bar part ways at the top: 1.2 reads "120%" while the bar stops at 1. 0.999 stays
    // at 99%, as nothing is rounded up. The last case shows that a report may also go back down.
    const Case cases[] = {
        {0, "0%", 0}, {0.999f, "99%", 0.999f}, {1, "100%", 1}, {1.2f, "120%", 1}, {0.5f, "50%", 0.5f},
    };
    for (const Case& c : cases) {
        loading->UpdateLoading(c.value, "pool_enemies");
        EXPECT_EQ(Percent(), c.percent) << c.value;
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.value;
        EXPECT_EQ(Caption(), "Враги");
    }
    loading->UpdateLoading(0.3f, "no_such_step");
    EXPECT_EQ(Caption(), "no_such_step") << "a key without a caption shows itself";
}

TEST_F(LoadingManagerTest, PercentDropsTheFractionTowardZero) {
    // 1.49 is cut to 1 and -1.9 to -1; -0.5 becomes a plain 0 without a minus sign.
    EXPECT_EQ(LoadingManager::PercentText(0.0149f), "1%");
    EXPECT_EQ(LoadingManager::PercentText(-0.019f), "-1%");
    EXPECT_EQ(LoadingManager::PercentText(-0.005f), "0%");
    EXPECT_EQ(LoadingManager::PercentText(12.5f), "1250%");
    // Converting NaN to an integer is undefined in C++, so it needs its own result.
    EXPECT_EQ(LoadingManager::PercentText(std::nanf("")), "0%") << "no undefined conversion";
}

TEST_F(LoadingManagerTest, FadeOfNoLengthWritesNothing) {
    Start();
    // An alpha of 0.37 is neither end of the fade below, so a write of either end would show.
    Fade().SetColor({0.1f, 0.05f, 0.2f, 0.37f});
    RoutineHandle fade = loading->StartRoutine(loading->FadeRoutine(0, 0, 1));
    // With a duration of 0 the routine ends inside StartRoutine, before a frame has passed.
    EXPECT_FALSE(loading->IsRunning(fade));
    EXPECT_FLOAT_EQ(Alpha(), 0.37f);
}

TEST_F(LoadingManagerTest, FadeWritesTheStartButNeverTheTarget) {
    Start();
    // Half a second is 30 frames. The start value is written at once, then alpha is 1 - n/30: 0.5
    // after 15 frames and 1/30 after 29.
    RoutineHandle fade = loading->StartRoutine(loading->FadeRoutine(0.5f, 1, 0));
    EXPECT_EQ(Alpha(), 1);
    world.StepFrames(15);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
    world.StepFrames(14);
    EXPECT_NEAR(Alpha(), 1.0f / 30, 1e-5f);
    // Frame 30 ends the routine without writing 0, so a caller that needs the exact target must
    // set it itself.
    world.StepFrames(1);
    EXPECT_FALSE(loading->IsRunning(fade));
    EXPECT_NEAR(Alpha(), 1.0f / 30, 1e-5f) << "the last frame's colour stays";
    ExpectAuthoredTint();
}

// Records the fade alpha in the late update, before the frame's end-of-frame routines.
struct AlphaProbe : Component {
    Image* image = nullptr;
    // Lies outside the alpha range, so a probe that did not run cannot pass for a real reading.
    float seen = -1;
    void OnLateUpdate() override { seen = image->GetColor().a; }
};

TEST_F(LoadingManagerTest, ClosingWaitsForTheFrameEndThenFadesToBlackAndBack) {
    Start();
    loading->UpdateLoading(0.4f, "pool_enemies");
    // Differs from the closing fade's first colour, 0, so the probe can tell whether fading has
    // begun.
    Fade().SetColor({0.1f, 0.05f, 0.2f, 0.6f});
    auto& probe = world.CreateObject("Probe").AddComponent<AlphaProbe>();
    probe.image = &Fade();

    loading->FinishLoading();
    // The full bar, the percent and the caption are written inside the call; only the fading waits
    // for the frame end.
    EXPECT_EQ(Bar(), 1);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(Caption(), "Загрузка…");

    world.StepFrames(1);  // frame F
    EXPECT_FLOAT_EQ(probe.seen, 0.6f) << "nothing faded before the end of the frame";
    EXPECT_EQ(Alpha(), 0) << "the fade's first colour, at the end of frame F";
    // The way to black takes 1.5 s, or 90 frames, so 45 frames give 0.5.
    world.StepFrames(45);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
    world.StepFrames(44);  // F + 89
    EXPECT_NEAR(Alpha(), 89.0f / 90, 1e-5f);
    EXPECT_TRUE(ContentUp());
    world.StepFrames(1);  // F + 90: 1.5 s after the end of frame F
    EXPECT_FALSE(ContentUp()) << "the content goes at the darkest point";
    EXPECT_TRUE(ScreenUp());
    // The first fade stopped at 89/90; the 1 seen here is the start colour of the fade back,
    // written in the same frame.
    EXPECT_EQ(Alpha(), 1);
    world.StepFrames(30);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
    world.StepFrames(29);  // F + 149
    EXPECT_TRUE(ScreenUp());
    world.StepFrames(1);  // F + 150: 1 s back
    EXPECT_FALSE(ScreenUp());
    // The fade back lasts 60 frames and also omits its target, so 1/60 stays on the hidden screen.
    EXPECT_NEAR(Alpha(), 1.0f / 60, 1e-5f);
    ExpectAuthoredTint();
}

TEST_F(LoadingManagerTest, LoadingRunsItsBarForTheGivenSecondsToTheFrame) {
    Start();
    for (int seconds = 2; seconds <= 5; ++seconds) {
        // The previous pass ended with a closed screen, but the first follows Start with both
        // panels up. Resetting them and the alpha gives each pass the same beginning.
        Object("UI/LoadingScreen").SetActive(false);
        Object("UI/LoadingScreen/Content").SetActive(false);
        Fade().SetColor({0.1f, 0.05f, 0.2f, 0.8f});
        loading->Loading(static_cast<float>(seconds), 3);
        EXPECT_TRUE(ScreenUp());
        EXPECT_TRUE(ContentUp());
        EXPECT_EQ(Alpha(), 0);
        EXPECT_EQ(Caption(), "Загрузка…");
        EXPECT_EQ(Percent(), "0%");
        // Frames are 1/60 s, so seconds * 30 is half the run.
        world.StepFrames(seconds * 30);
        EXPECT_EQ(Percent(), "50%") << "the straight curve at half the time";
        // One frame short of the end: 119/120 for 2 s and 299/300 for 5 s, both cut to 99%.
        world.StepFrames(seconds * 30 - 1);
        EXPECT_LT(Bar(), 1) << seconds;
        EXPECT_EQ(Percent(), "99%");
        world.StepFrames(1);
        EXPECT_EQ(Percent(), "100%") << "closing begins after " << seconds << " s";
        // Covers the 90 and 60 frames of the two fades and one more.
        world.StepFrames(151);
        EXPECT_FALSE(ScreenUp()) << "then 2.5 s of fades";
    }
}

TEST_F(LoadingManagerTest, LoadingPicksTwoToFiveSecondsAndOneCurve) {
    // Each curve has one key and so holds a constant value: the percent shown tells which of the
    // two was picked.
    Start(R"([{"keys": [[0, 0.25]]}, {"keys": [[0, 0.75]]}])");
    std::set<int> frames;
    std::set<std::string> percents;
    // Forty runs under the fixed seed give the draws room to reach all four durations and both
    // curves.
    for (int run = 0; run < 40; ++run) {
        loading->Loading();
        percents.insert(Percent());
        int n = 0;
        // Neither constant reaches 1, so "100%" can only come from the closing step and n is the
        // length of the run in frames. The limit stops an endless loop.
        while (Percent() != "100%" && n < 1000) {
            world.StepFrames(1);
            ++n;
        }
        frames.insert(n);
        world.StepFrames(151);
        ASSERT_FALSE(ScreenUp());
    }
    // Whole seconds only: 2, 3, 4 and 5 times 60 frames.
    EXPECT_EQ(frames, (std::set<int>{120, 180, 240, 300}));
    EXPECT_EQ(percents, (std::set<std::string>{"25%", "75%"}));
}

TEST_F(LoadingManagerTest, ShowingAValueLeavesTheCaption) {
    Start();
    loading->UpdateLoading(0.2f, "pool_enemies");
    Object("UI/LoadingScreen").SetActive(false);
    Object("UI/LoadingScreen/Content").SetActive(false);
    // The string argument selects the overload that shows a value at once. Its text is not
    // displayed: the caption of the earlier report stays.
    loading->Loading(0.42f, std::string("ignored"));
    EXPECT_TRUE(ScreenUp());
    EXPECT_TRUE(ContentUp());
    EXPECT_FLOAT_EQ(Bar(), 0.42f);
    EXPECT_EQ(Percent(), "42%");
    EXPECT_EQ(Caption(), "Враги");

    Object("UI/LoadingScreen").SetActive(false);
    // Unlike the call above, this one resets both the percent and the caption.
    loading->StartLoading();
    EXPECT_TRUE(ScreenUp());
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(Caption(), "...");
}

TEST_F(LoadingManagerTest, NoCurveAuthoredIsNamedAndTheBarRunsStraight) {
    Start("[]");
    // Opened after Start, so the message must come from the Loading call and not from the scene
    // load.
    LogCapture capture;
    loading->Loading(2, 0);
    // 60 of the 120 frames of a 2 s run, so the fallback shows the same 50% as a straight curve.
    world.StepFrames(60);
    EXPECT_EQ(Percent(), "50%");
    EXPECT_TRUE(capture.Contains("loadingAnimations holds no curve"));
    // Frame 122 in total: 120 for the bar and two for closing.
    world.StepFrames(62);
    EXPECT_FALSE(ScreenUp()) << "fades of no length close at once";
}

}  // namespace
