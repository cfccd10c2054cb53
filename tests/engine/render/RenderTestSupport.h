// Shared by the render tests: a software device with a captured log, a scratch folder for
// sprite files, and pixel reads.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderDevice.h"

namespace eng::test {

// The returned channels are unpacked through the surface's own pixel format, so the same reader
// works for each packed format of up to four bytes a pixel. There is no bounds check: x and y must
// lie inside the surface.
inline SDL_Color PixelAt(const SDL_Surface* s, int x, int y) {
    // The pitch counts bytes and may include padding after the last pixel, so rows are stepped as
    // bytes and not as w pixels.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 p = 0;
    SDL_memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_Color c;
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Alpha is not compared. The tolerance is inclusive: with the default 4, a channel of 55 matches a
// wanted 51 and 56 does not.
inline ::testing::AssertionResult ColorNear(SDL_Color got, SDL_Color want, int tolerance = 4) {
    auto off = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                             << "), want (" << int(want.r) << ", " << int(want.g) << ", "
                                             << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

// A PNG whose pixel colours come from `colorAt(x, y)`.
inline void WritePng(const std::string& path, int w, int h, const std::function<SDL_Color(int, int)>& colorAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = colorAt(x, y);
            // A one-pixel fill stores the mapped value without blending, so the alpha from colorAt
            // reaches the file unchanged.
            SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(s, &px, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// The temporary stream closes at the end of the statement, so the text can be read back as soon as
// this returns.
inline void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class RenderTest : public ::testing::Test {
public:
    // Must stay equal to the clear colour in Begin: 0.2 * 255 = 51.
    static constexpr SDL_Color kBackground{51, 51, 51, 255};

protected:

    void SetUp() override {
        Log::SetEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';  // parameterised tests are named "Suite/Test/0"
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() / ("swarm_render_" + std::to_string(getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        device = SoftwareRenderDevice::Create();
        // A fatal failure here makes GoogleTest skip the test body, so tests may use the device
        // without a null check.
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override {
        device.reset();
        std::filesystem::remove_all(dir);
        Log::SetEcho(true);
    }

    std::string File(const std::string& name) const { return (dir / name).string(); }
    void Begin() { device->BeginFrame(Color(0.2f, 0.2f, 0.2f)); }
    const SDL_Surface* End() {
        device->EndFrame();
        return device->Surface();
    }

    std::filesystem::path dir;
    LogCapture log;
    std::unique_ptr<SoftwareRenderDevice> device;
};

}  // namespace eng::test
