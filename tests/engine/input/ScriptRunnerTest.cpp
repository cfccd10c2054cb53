// Scripted input: click and drag by object path (interface elements and world objects), keys,
// waits in game time, screenshots, and lines that cannot be run.
#include "engine/input/ScriptRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../render/RenderTestSupport.h"
#include "../ui/UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace eng::test {
namespace {

// Hands script text to the input system, steps a world and checks what the script caused: button
// clicks, pointer callbacks, key presses, logged errors or a screenshot file. Run() sets the
// script and steps the first frames, and later StepFrames calls carry the same script on.
// DragNotes and KeyNotes record what reaches a component, and the LogCapture in the fixture holds
// the reported lines.
struct DragNotes : Component {
    std::vector<Vec2> downs, drags, ups;
    void OnPointerDown(Vec2 p) override { downs.push_back(p); }
    void OnPointerDrag(Vec2 p) override { drags.push_back(p); }
    void OnPointerUp(Vec2 p) override { ups.push_back(p); }
};

// Notes the game time of the frames in which a key went down.
struct KeyNotes : Component {
    std::string key;
    std::vector<double> times;
    void OnUpdate() override {
        if (GetWorld().GetSystem<InputSystem>()->GetKeyDown(key)) times.push_back(Time::GameTime());
    }
};

struct ScriptRunnerTest : ::testing::Test {
    UiScene ui;
    // Refers to the system handed over to ui.world, so ui has to be declared first.
    InputSystem& input = *ui.world.AddSystem(std::make_unique<InputSystem>());
    LogCapture log;

    void Run(const std::string& text, int frames) {
        // The second argument is the name that error messages give the script.
        input.SetScript(std::make_unique<ScriptRunner>(text, "test.txt"));
        ui.world.StepFrames(frames);
    }
};

TEST_F(ScriptRunnerTest, ClickPressesAndReleasesAtTheElementCentre) {
    GameObject& play = ui.Element("Play", nullptr, {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 40}});
    play.AddComponent<Image>();
    int clicks = 0;
    play.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Run("click Canvas/Play\n", 1);
    EXPECT_EQ(clicks, 0) << "released the next frame";
    // The element's corner is 20 in from the right and bottom edges of the 1280 by 720 canvas, and
    // its size is 100 by 40. The centre is at 1280 - 20 - 50 = 1210 across and 720 - 20 - 20 = 680
    // down.
    EXPECT_EQ(input.PointerPosition(), Vec2(1210, 680));
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(input.Script()->Finished());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ScriptRunnerTest, DragMovesAWorldObjectByScreenPixelsOverTenFrames) {
    InstallPhysics(ui.world);
    GameObject& camera = ui.world.CreateObject("Camera");
    // The view is 7.2 high over 720 pixels.
    camera.AddComponent<CameraView>().SetHalfHeight(3.6f);  // 100 pixels a metre
    GameObject& tower = ui.world.CreateObject("Tower");
    tower.GetTransform().SetPosition({1, 1, 0});
    tower.AddComponent<BoxCollider2D>();
    auto& notes = tower.AddComponent<DragNotes>();
    // Twelve frames hold the press, ten moves and the release.
    Run("drag Tower 0 150\n", 12);
    ASSERT_EQ(notes.downs.size(), 1u);
    EXPECT_EQ(notes.downs[0], Vec2(1, 1));
    EXPECT_EQ(notes.drags.size(), 10u);
    ASSERT_EQ(notes.ups.size(), 1u);
    EXPECT_NEAR(notes.ups[0].x, 1, 1e-4);
    // Script offsets count down the screen while world y points up: 150 pixels are 1.5 units, from
    // 1 to -0.5.
    EXPECT_NEAR(notes.ups[0].y, -0.5f, 1e-4);  // 150 pixels down the screen
}

TEST_F(ScriptRunnerTest, WaitsAreInGameTimeAndKeysLastOneFrame) {
    auto& keys = ui.world.CreateObject("Keys").AddComponent<KeyNotes>();
    keys.key = "Space";
    // The second key is written in lower case on purpose: key names match whatever their case.
    Run("key Space\nwait 0.5\nkey space\n", 60);
    ASSERT_EQ(keys.times.size(), 2u);
    EXPECT_NEAR(keys.times[0], 1 / 60.0, 1e-6);
    // Exactly the wait, so the wait line itself costs no extra frame.
    EXPECT_NEAR(keys.times[1] - keys.times[0], 0.5, 1e-6);

    // While the game is paused a wait stands still.
    keys.times.clear();
    Time::SetTimeScale(0);
    Run("wait 0.1\nkey Space\n", 30);
    EXPECT_TRUE(keys.times.empty());
    Time::SetTimeScale(1);
    // 0.1 s takes six frames once time runs again; ten leave room for the key press and its
    // release.
    ui.world.StepFrames(10);
    EXPECT_EQ(keys.times.size(), 1u);
}

TEST_F(ScriptRunnerTest, LinesThatCannotRunAreReportedAndSkipped) {
    GameObject& hidden = ui.Element("Hidden", nullptr);
    hidden.SetActive(false);
    auto& keys = ui.world.CreateObject("Keys").AddComponent<KeyNotes>();
    keys.key = "A";
    // The length is given because the text holds a zero byte, at which the string would otherwise
    // end.
    const std::string binary("\x01\xff\x00\x1b[2J", 7);
    Run("# a comment\n\njump 3\nwait soon\ndrag Canvas 5\nclick Canvas/Missing\nclick Canvas/Hidden\n"
        "wait nan\nwait inf\nwait -1\ndrag Canvas 1 nan\n" + binary + "\nclick " + std::string(500, 'x') + "\nkey A\n", 4);
    // Lines that cannot be read are reported as the script is read, the rest as it runs.
    std::vector<std::string> want = {
        "Script test.txt line 3: unknown command \"jump\"",
        "Script test.txt line 4: wait takes seconds from 0 on: \"wait soon\"",
        "Script test.txt line 5: drag takes an object path and two offsets: \"drag Canvas 5\"",
        "Script test.txt line 8: wait takes seconds from 0 on: \"wait nan\"",
        "Script test.txt line 9: wait takes seconds from 0 on: \"wait inf\"",
        "Script test.txt line 10: wait takes seconds from 0 on: \"wait -1\"",
        "Script test.txt line 11: drag takes an object path and two offsets: \"drag Canvas 1 nan\"",
        "Script test.txt line 12: unknown command \"\\x01\\xff\\x00\\x1b[2J\"",
        "Script test.txt line 6: no object \"Canvas/Missing\"",
        "Script test.txt line 7: \"Canvas/Hidden\" is not active",
        "Script test.txt line 13: no object \"" + std::string(60, 'x') + "... (500 bytes)\"",
    };
    // Bytes that do not print come out as \x codes, so script text cannot send control sequences
    // to a terminal, and the path of 500 bytes is cut to 60 with its full length added.
    EXPECT_EQ(log.Errors(), want);
    EXPECT_EQ(keys.times.size(), 1u) << "the script went on";
    EXPECT_EQ(ScriptRunner::Load("/nonexistent/script.txt"), nullptr);
    EXPECT_EQ(log.Errors().back(), "Script /nonexistent/script.txt could not be read");
}

TEST_F(ScriptRunnerTest, ScreenshotIsTakenAtThatFrame) {
    Log::SetEcho(false);
    // The render system gets only a raw pointer, so this device must outlive its use there.
    auto device = SoftwareRenderDevice::Create();
    ui.world.AddSystem(std::make_unique<RenderSystem>(device.get()));
    // The process id keeps test runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("swarm_script_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "mid.png").string();
    // The wait lasts six frames: after three the file must not exist yet, after eight it must.
    Run("wait 0.1\nscreenshot " + file + "\n", 3);
    EXPECT_FALSE(std::filesystem::exists(file));
    ui.world.StepFrames(5);
    EXPECT_TRUE(std::filesystem::exists(file));
    // device is destroyed at the end of this test body, before the fixture's world, so the render
    // system has to let go of it first.
    ui.world.GetSystem<RenderSystem>()->SetDevice(nullptr);
    std::filesystem::remove_all(dir);
    // The echo setting is global and would otherwise stay off for later tests.
    Log::SetEcho(true);
}

}  // namespace
}  // namespace eng::test
