// The real executable at start-up: half a second in, the loading screen is up with its bar
// filling, and its caption follows the stored language while the percent does not.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "E2eSupport.h"

namespace {

struct Shot {
    SDL_Surface* surface = nullptr;
    explicit Shot(const std::filesystem::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() { SDL_FreeSurface(surface); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    SDL_Color At(int x, int y) const {
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // Pixels that differ between two shots inside a canvas rectangle.
    int Differences(const Shot& other, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                SDL_Color a = At(x, y), b = other.At(x, y);
                n += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        return n;
    }
    // Bright pixels (text, the bar's fill) inside a canvas rectangle.
    int Bright(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y).r > 200 && At(x, y).g > 120;
        return n;
    }
};

// Half a second into a run whose stored language is `language`: its screenshot.
Shot ShotOfStartUp(const std::string& language) {
    auto dir = e2e::FreshDir("loading-" + language);
    std::ofstream(dir / "store.json") << R"({"ints":{},"floats":{},"strings":{"language_save":")" << language
                                      << R"("}})";
    int status = e2e::Run(dir, "--seed 4 --quit-after 0.5 --screenshot '" + (dir / "shot.png").string() + "'");
    EXPECT_EQ(status, 0) << e2e::ReadFile(dir / "output.txt");
    return Shot(dir / "shot.png");
}

// Caption band above the bar, the bar's inside, and the percent text right of it (canvas pixels).
constexpr int kCaption[] = {190, 530, 1090, 578};
constexpr int kBar[] = {330, 598, 950, 618};
constexpr int kPercent[] = {975, 588, 1115, 628};

TEST(LoadingE2e, StartUpShowsTheLoadingScreenInTheStoredLanguage) {
    Shot russian = ShotOfStartUp("Russian");
    Shot english = ShotOfStartUp("English");
    ASSERT_NE(russian.surface, nullptr);
    ASSERT_NE(english.surface, nullptr);
    EXPECT_EQ(russian.surface->w, 1280);
    EXPECT_EQ(russian.surface->h, 720);

    SDL_Color sky = russian.At(640, 8);
    EXPECT_LT(sky.r, 60) << "the loading background's night sky, not black and not faded";
    EXPECT_GT(sky.b, 40);
    EXPECT_GT(russian.Bright(kBar[0], kBar[1], kBar[2], kBar[3]), 200) << "the bar has begun to fill";
    EXPECT_GT(russian.Bright(kCaption[0], kCaption[1], kCaption[2], kCaption[3]), 20) << "a caption shows";
    EXPECT_GT(russian.Bright(kPercent[0], kPercent[1], kPercent[2], kPercent[3]), 20) << "a percent shows";

    EXPECT_EQ(russian.Differences(english, kPercent[0], kPercent[1], kPercent[2], kPercent[3]), 0)
        << "the same seed gives the same progress";
    EXPECT_GT(russian.Differences(english, kCaption[0], kCaption[1], kCaption[2], kCaption[3]), 50)
        << "the caption is translated";
}

}  // namespace
