// Software rendering cost at 1280 x 720: a battle-sized frame of 300 sprites and 60 unchanged
// texts (upright, or every sprite rotated: SDL's software renderer rotates on the CPU), the same
// frame with one text changed, and changing one text alone. Then the same frame drawn from a
// scene through the render system (300 SpriteRenderers, 60 Text widgets on a canvas), and the
// per-frame cost of an undrawn headless frame (interface layout only).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;

// SceneFrame uses the same counts and the same position formulas as Scene, so the direct frame and
// the scene frame carry a comparable load.
constexpr int kSprites = 300;
constexpr int kTexts = 60;
// WriteDisc derives a byte colour from the file index, which fits for 0 to 4 only: at index 5 the
// red value 60 * 5 = 300 would wrap to 44.
constexpr int kSpriteFiles = 4;

// A soft-edged disc in its own colour, like the generated unit sprites.
std::string WriteDisc(const std::filesystem::path& dir, int index) {
    const int size = 96;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    Uint8 r = static_cast<Uint8>(60 * index), g = static_cast<Uint8>(255 - 50 * index);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            // Opacity falls from 1 to 0 over the last pixel of the radius of 48: a distance of 47
            // or less gives 1, 47.5 gives 0.5 (alpha 127), and 48 or more, as in the corners, is
            // clamped to 0.
            float edge = std::clamp(size / 2.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            SDL_Rect px{x, y, 1, 1};
            // SDL_FillRect stores the pixel without blending, so the alpha value itself ends up in
            // the file.
            SDL_FillRect(s, &px, SDL_MapRGBA(s->format, r, g, 128, static_cast<Uint8>(edge * 255)));
        }
    std::string path = (dir / ("disc" + std::to_string(index) + ".png")).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

class Scene {
public:
    // Builds the same scene on each run, since every value comes from the loop index and not from
    // a random source.
    explicit Scene(bool rotated = true) {
        Log::SetEcho(false);
        // The process id keeps two benchmark processes apart. Scenes within one process share the
        // path, and the destructor deletes it, so one Scene must be gone before the next is made.
        dir = std::filesystem::temp_directory_path() / ("swarm_bench_render_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        device = SoftwareRenderDevice::Create();
        std::vector<TextureId> textures;
        for (int i = 0; i < kSpriteFiles; ++i) textures.push_back(device->Textures().Load(WriteDisc(dir, i)));
        for (int i = 0; i < kSprites; ++i) {
            SpriteDraw d;
            float size = 40.0f + (i % 5) * 12.0f;
            // The multipliers scatter the sprites without a random generator: i = 13 gives x =
            // 1261 % 1200 = 61, y = 689 % 660 = 29 and a size of 40 + 3 * 12 = 76. Sprites near
            // the right or bottom limit may reach past the 1280 x 720 frame.
            d.dst = {static_cast<float>((i * 97) % 1200), static_cast<float>((i * 53) % 660), size, size};
            d.angle = rotated ? static_cast<float>((i * 37) % 360) : 0.0f;
            d.flipX = i % 2 == 0;
            d.tint = Color(1, 1, 1, i % 7 == 0 ? 0.6f : 1.0f);
            d.blink = i % 10 == 0 ? 0.5f : 0.0f;
            // Neighbouring sprites use different textures, so the draw order changes texture at
            // every sprite.
            sprites.push_back({textures[i % kSpriteFiles], d});
        }
        for (int i = 0; i < kTexts; ++i) {
            TextId id = device->Texts().Create();
            device->Texts().Set(id, "Gold: " + std::to_string(100 * i), {.size = 18 + (i % 3) * 6,
                                                                        .hAlign = HAlign::Center});
            // Six columns and ten rows: the last text, i = 59, sits at 1050, 630 and ends at 1250,
            // 690, still inside the frame.
            texts.push_back({id, {static_cast<float>((i % 6) * 210), static_cast<float>((i / 6) * 70), 200, 60}});
        }
        DrawFrame();  // first frame renders every text once
    }
    ~Scene() {
        // The device goes first, while the directory its textures were loaded from still exists;
        // left to member destruction, it would outlive the files.
        device.reset();
        std::filesystem::remove_all(dir);
    }

    void DrawFrame() {
        device->BeginFrame(Color(0.1f, 0.15f, 0.2f));
        for (const auto& [texture, draw] : sprites) device->DrawSprite(texture, draw);
        for (const auto& [id, box] : texts) device->DrawText(id, box);
        device->EndFrame();
    }

    std::filesystem::path dir;
    std::unique_ptr<SoftwareRenderDevice> device;
    std::vector<std::pair<TextureId, SpriteDraw>> sprites;
    std::vector<std::pair<TextId, SDL_FRect>> texts;
};

// Reports text renderings per iteration as the growth of the device's running total since
// `startRasterizations`. Read that start value after the scene is built, or the warm-up frame is
// counted too: 500 more over 500 iterations shows as 1.
void SetCounters(benchmark::State& state, const Scene& scene, std::uint64_t startRasterizations) {
    state.counters["rasterizations/iter"] = benchmark::Counter(
        static_cast<double>(scene.device->Texts().Rasterizations() - startRasterizations), benchmark::Counter::kAvgIterations);
}

void BM_Frame300Sprites60Texts(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    std::uint64_t start = scene.device->Texts().Rasterizations();
    for (auto _ : state) scene.DrawFrame();
    SetCounters(state, scene, start);
}
BENCHMARK(BM_Frame300Sprites60Texts)->ArgName("rotated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameWithOneTextChanged(benchmark::State& state) {
    Scene scene;
    std::uint64_t start = scene.device->Texts().Rasterizations();
    int gold = 0;
    for (auto _ : state) {
        // The counter is raised before use, so even the first pass sets a new string, "Gold: 1" in
        // place of "Gold: 0". Reusing a string would not count as a changed text.
        scene.device->Texts().Set(scene.texts[0].first, "Gold: " + std::to_string(++gold), {.size = 18});
        scene.DrawFrame();
    }
    SetCounters(state, scene, start);
}
BENCHMARK(BM_FrameWithOneTextChanged)->Unit(benchmark::kMillisecond);

void BM_ChangeOneText(benchmark::State& state) {
    Scene scene;
    TextId id = scene.texts[0].first;
    std::uint64_t start = scene.device->Texts().Rasterizations();
    int gold = 0;
    for (auto _ : state) {
        scene.device->Texts().Set(id, "Gold: " + std::to_string(++gold), {.size = 18});
        benchmark::DoNotOptimize(scene.device->Texts().Size(id));  // renders the new string
    }
    SetCounters(state, scene, start);
}
BENCHMARK(BM_ChangeOneText)->Unit(benchmark::kMicrosecond);

// The battle frame as a scene: sprites on objects, texts on an overlay canvas.
class SceneFrame {
public:
    // `files` is a complete upright Scene that has already drawn its own frame; afterwards only
    // its image files and device are used, not its sprite and text lists.
    explicit SceneFrame(bool rotated) : files(false) {
        GameObject& camera = world.CreateObject("Camera");
        camera.AddComponent<CameraView>().SetHalfHeight(3.6f);  // 100 pixels a metre
        for (int i = 0; i < kSprites; ++i) {
            GameObject& o = world.CreateObject("Unit" + std::to_string(i));
            // Scene's pixel positions in metres, moved so that the camera's centre is the origin:
            // i = 13 gives 0.61 - 6 = -5.39 and 0.29 - 3.3 = -3.01.
            o.GetTransform().SetPosition({((i * 97) % 1200) / 100.0f - 6.0f, ((i * 53) % 660) / 100.0f - 3.3f, 0});
            if (rotated) o.GetTransform().SetEulerAngles({0, 0, static_cast<float>((i * 37) % 360)});
            auto& s = o.AddComponent<SpriteRenderer>();
            s.SetSprite(files.dir.string() + "/disc" + std::to_string(i % kSpriteFiles) + ".png");
            // Gives the 96 pixel image the sizes used in Scene: i % 5 = 0 makes it 0.4 m wide, 40
            // pixels on screen, and i % 5 = 4 makes it 0.88 m, 88 pixels.
            s.SetPixelsPerUnit(96.0f / (0.4f + (i % 5) * 0.12f));
            s.SetSortingOrder(i % 7);
            s.SetFlipX(i % 2 == 0);
        }
        GameObject& hud = world.CreateObject("Hud");
        hud.AddComponent<RectTransform>();
        hud.AddComponent<Canvas>();
        for (int i = 0; i < kTexts; ++i) {
            GameObject& o = world.CreateObject("Label" + std::to_string(i), &hud);
            auto& rt = o.AddComponent<RectTransform>();
            rt.SetAnchorMin({0, 1});
            rt.SetAnchorMax({0, 1});
            rt.SetPivot({0, 1});
            // Anchors and pivot are at the top left and y points up, so rows further down need a
            // negative y: i = 59 lands at 1050, -630.
            rt.SetAnchoredPosition({static_cast<float>((i % 6) * 210), -static_cast<float>((i / 6) * 70)});
            rt.SetSizeDelta({200, 60});
            auto& t = o.AddComponent<Text>();
            t.SetText("Gold: " + std::to_string(100 * i));
            t.SetFontSize(18 + (i % 3) * 6);
            t.SetAlignment(Alignment::UpperCenter);
        }
        // The world owns the system, while `render` is a plain pointer that is valid only as long
        // as the world; the device stays owned by `files`.
        render = world.AddSystem(std::make_unique<RenderSystem>(files.device.get()));
        render->DrawFrame(world);  // first frame renders every text once
    }
    // Detaches the device before any member is torn down, so the render system holds no pointer to
    // it during destruction.
    ~SceneFrame() { render->SetDevice(nullptr); }

    // Must stay declared before `world`: the constructor needs its directory and device, and
    // reverse destruction then ends the world before the device.
    Scene files;  // the sprite files and the device
    World world;
    RenderSystem* render = nullptr;
};

void BM_SceneFrame300SpriteRenderers60Texts(benchmark::State& state) {
    SceneFrame scene(state.range(0) != 0);
    std::uint64_t start = scene.files.device->Texts().Rasterizations();
    for (auto _ : state) scene.render->DrawFrame(scene.world);
    SetCounters(state, scene.files, start);
    state.counters["sprites"] = static_cast<double>(scene.render->SpritesDrawn());
}
BENCHMARK(BM_SceneFrame300SpriteRenderers60Texts)->ArgName("rotated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A headless frame's render step with nothing asked for: the interface is laid out, not drawn.
void BM_SceneUndrawnFrame(benchmark::State& state) {
    SceneFrame scene(false);
    // Switched on after the constructor has drawn its frame, so the loop starts with that first
    // drawing already paid for.
    scene.files.device->SetRenderOnDemand(true);
    for (auto _ : state) scene.render->OnRender(scene.world);
}
BENCHMARK(BM_SceneUndrawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
