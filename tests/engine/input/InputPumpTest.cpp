// SDL's event queue as the windowed game reads it: a quit request, the mouse and the first
// finger as one pointer (finger points are fractions of the canvas; SDL's mouse copies of
// touches are dropped), and key presses without their repeats.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "../ui/UiTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace eng::test {
namespace {

struct InputSystemPump : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void Key(SDL_Keycode key, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
};

TEST_F(InputSystemPump, MouseFingersKeysAndQuit) {
    UiScene ui;
    auto& input = *ui.world.AddSystem(std::make_unique<InputSystem>(true));
    GameObject& play = ui.Element("Play", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    play.AddComponent<Image>();
    int clicks = 0;
    play.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    Mouse(SDL_MOUSEBUTTONUP, 640, 360);
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 1);

    // A tap: the finger counts, the mouse copy SDL makes of it does not.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger is ignored
    Finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    Mouse(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERUP, 7, 0.51f, 0.5f);
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 2);
    EXPECT_NEAR(input.PointerPosition().x, 0.51f * 1280, 1e-3);

    Key(SDLK_SPACE, false);
    Key(SDLK_ESCAPE, true);
    ui.world.StepFrames(1);
    EXPECT_TRUE(input.GetKeyDown("Space"));
    EXPECT_FALSE(input.GetKeyDown("Escape")) << "a repeat is not a press";
    EXPECT_FALSE(input.QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ui.world.StepFrames(1);
    EXPECT_TRUE(input.QuitRequested());
}

}  // namespace
}  // namespace eng::test
