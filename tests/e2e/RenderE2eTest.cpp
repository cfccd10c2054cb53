// The real executable draws: a headless run writes its quit screenshot as a 1280 x 720 PNG that
// shows the loading screen, and a script's bad lines are reported by line while its screenshot
// line still runs.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

void ExpectCanvasPng(const std::filesystem::path& file) {
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_FreeSurface(shot);
}

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* rgba, int x, int y) {
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

TEST(RenderE2e, QuitScreenshotShowsTheLoadingScreen) {
    auto dir = e2e::FreshDir("screenshot");
    ASSERT_EQ(e2e::Run(dir, "--quit-after 2 --screenshot '" + (dir / "shot.png").string() + "'"), 0)
        << e2e::ReadFile(dir / "output.txt");
    ExpectCanvasPng(dir / "shot.png");
    SDL_Surface* loaded = IMG_Load((dir / "shot.png").string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    // After 2 s the loading screen stands: the bar's frame under the night sky with its sun, above
    // the dark ground (how far the bar has filled depends on how much content there is to load).
    struct Sample {
        const char* what;
        int x, y;
        Rgb colour;
    } samples[] = {
        {"night sky", 640, 10, {14, 18, 41}},       {"bar frame, top", 640, 590, {232, 194, 122}},
        {"bar frame, left", 322, 608, {232, 194, 122}}, {"sun", 900, 440, {255, 226, 160}},
        {"tower", 120, 500, {12, 7, 17}},           {"ground", 640, 700, {10, 6, 14}},
    };
    for (const Sample& s : samples) {
        const Rgb got = PixelAt(shot, s.x, s.y);
        EXPECT_NEAR(got.r, s.colour.r, 24) << s.what;
        EXPECT_NEAR(got.g, s.colour.g, 24) << s.what;
        EXPECT_NEAR(got.b, s.colour.b, 24) << s.what;
    }
    SDL_FreeSurface(shot);
}

TEST(RenderE2e, ScriptErrorsNameTheirLineAndTheScriptGoesOn) {
    auto dir = e2e::FreshDir("script");
    {
        std::ofstream script(dir / "play.txt");
        script << "wait 0.2\nfly away\nclick Nowhere/At/All\nscreenshot " << (dir / "mid.png").string() << "\n";
    }
    ASSERT_EQ(e2e::Run(dir, "--quit-after 1 --script '" + (dir / "play.txt").string() + "'"), 0)
        << e2e::ReadFile(dir / "output.txt");
    std::string out = e2e::ReadFile(dir / "output.txt");
    EXPECT_NE(out.find("line 2: unknown command \"fly\""), std::string::npos) << out;
    EXPECT_NE(out.find("line 3: no object \"Nowhere/At/All\""), std::string::npos) << out;
    ExpectCanvasPng(dir / "mid.png");
}

}  // namespace
