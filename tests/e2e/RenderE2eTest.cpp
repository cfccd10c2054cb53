// The real executable draws: a headless run writes its quit screenshot as a 1280 x 720 PNG, and
// a script's bad lines are reported by line while its screenshot line still runs.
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

TEST(RenderE2e, QuitScreenshotIsA1280By720Png) {
    auto dir = e2e::FreshDir("screenshot");
    ASSERT_EQ(e2e::Run(dir, "--quit-after 2 --screenshot '" + (dir / "shot.png").string() + "'"), 0)
        << e2e::ReadFile(dir / "output.txt");
    ExpectCanvasPng(dir / "shot.png");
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
