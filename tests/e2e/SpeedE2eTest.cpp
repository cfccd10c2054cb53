// The real executable: the speed button in level 1 shows the house ad, and once it has been
// watched the level runs at double speed with the bonus counting down; the menu's reward button
// pays the doubled coins; without ad-unit ids the game goes on at normal speed.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "E2eSupport.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const std::filesystem::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return {-1, -1, -1};
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    Rgb rgb{p[0], p[1], p[2]};
    SDL_FreeSurface(shot);
    return rgb;
}

void WriteSettings(const std::filesystem::path& dir) {
    std::ofstream(dir / "settings.json") << R"({"ads_rewarded_unit_id": "e2e-rewarded",
        "ads_interstitial_unit_id": "e2e-interstitial", "ads_countdown_seconds": "2"})";
}

int RunScript(const std::filesystem::path& dir, const std::string& script, double quitAfter) {
    std::ofstream(dir / "script.txt") << script;
    return e2e::Run(dir, "--seed 5 --quit-after " + std::to_string(quitAfter) + " --script '" +
                             (dir / "script.txt").string() + "'");
}

std::string Acceleration(const std::filesystem::path& dir) {
    nlohmann::json timers = e2e::Profile(dir)["Timers"];
    return timers.contains("acceleration") ? timers["acceleration"].get<std::string>() : "";
}

}  // namespace

TEST(SpeedE2e, SpeedButtonShowsTheAdThenTheLevelRunsAtDoubleSpeed) {
    auto dir = e2e::FreshDir("speed");
    WriteSettings(dir);
    // Start-up takes about five seconds; the ad stops game time, so the waits resume after it.
    std::string script = "wait 8\nclick UI/Hud/StartButton\nwait 3\nclick UI/Battle/SpeedButton\nscreenshot " +
                         (dir / "ad.png").string() + "\nwait 4\nscreenshot " + (dir / "speed.png").string() + "\n";
    ASSERT_EQ(RunScript(dir, script, 20), 0) << e2e::ReadFile(dir / "output.txt");
    std::string log = e2e::ReadFile(dir / "swarmhold.log");
    EXPECT_EQ(log.find("[error] ads"), std::string::npos) << log;
    EXPECT_EQ(log.find("e2e-rewarded"), std::string::npos);  // ad-unit ids are never logged
    // 9 s of double speed after the ad are 4.5 s of real time: the first tick at once, then four.
    EXPECT_EQ(Acceleration(dir), "00:04:55");
    Rgb card = PixelAt(dir / "ad.png", 640, 500);
    EXPECT_GT(card.r, 200);
    EXPECT_GT(card.g, 180);  // the parchment card over the dimmed game
    Rgb lit = PixelAt(dir / "speed.png", 1158, 118);
    EXPECT_GT(lit.r, 200);
    EXPECT_LT(lit.b, 100);  // the speed button is lit (orange)
}

TEST(SpeedE2e, MenuRewardButtonPaysTheDoubledCoins) {
    auto dir = e2e::FreshDir("reward");
    WriteSettings(dir);
    ASSERT_EQ(RunScript(dir, "wait 8\nclick UI/Menu/RewardButton\nwait 1\n", 10), 0)
        << e2e::ReadFile(dir / "output.txt");
    EXPECT_EQ(e2e::Profile(dir)["Resources"]["gold"], 250 + 500);
}

TEST(SpeedE2e, WithoutAdUnitIdsThePressFailsAndTheGameGoesOn) {
    auto dir = e2e::FreshDir("noads");
    // The shipped house-ad ids blanked by the player's own settings.
    std::ofstream(dir / "settings.json") << R"({"ads_rewarded_unit_id": "", "ads_interstitial_unit_id": ""})";
    std::string script = "wait 8\nclick UI/Battle/SpeedButton\nclick UI/Hud/StartButton\nwait 3\n"
                         "click UI/Battle/SpeedButton\nwait 1\nclick UI/Battle/SpeedButton\n";
    ASSERT_EQ(RunScript(dir, script, 14), 0) << e2e::ReadFile(dir / "output.txt");
    std::string log = e2e::ReadFile(dir / "swarmhold.log");
    EXPECT_NE(log.find("the setting \"ads_rewarded_unit_id\" is empty"), std::string::npos) << log;
    EXPECT_NE(log.find("the rewarded ad did not load: the ad-unit id is empty"), std::string::npos);
    // The failed offer hides the speed button for the rest of the level.
    EXPECT_NE(log.find("line 7: \"UI/Battle/SpeedButton\" is not active"), std::string::npos) << log;
    EXPECT_EQ(Acceleration(dir), "00:00:00");
}
