// swarmhold: parses the options, builds the engine (log, data directory, store, settings,
// world and its systems), loads content/scenes/game.json and runs the frame loop.
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/ads/AdsSystem.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/LoadWorker.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptRunner.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ImagePrefetch.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/WindowRenderDevice.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "game/Analytics/Mobile/AnalyticsActivator.h"

namespace {

struct Options {
    bool headless = false;
    bool validate = false;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::optional<double> quitAfter;
    std::string screenshot;
    std::string script;
    std::string content;
};

void Usage() {
    std::cout << "usage: swarmhold [--headless] [--data-dir DIR] [--seed N] [--quit-after SECONDS]\n"
                 "                 [--screenshot FILE] [--script FILE] [--content DIR] [--validate]\n";
}

// Longest run --quit-after takes: its frame cap (seconds x 3000) stays far inside int64.
constexpr double kMaxQuitAfter = 1e9;

// Finite seconds in [0, kMaxQuitAfter]; NaN and infinities are refused.
bool ParseSeconds(const char* text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && errno == 0 && std::isfinite(out) && out >= 0 && out <= kMaxQuitAfter;
}

// Decimal digits only, within 64 bits.
bool ParseSeed(const char* text, uint64_t& out) {
    if (*text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(text, &end, 10);
    if (*end != '\0' || errno == ERANGE) return false;
    out = n;
    return true;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "swarmhold: " << name << " needs a value\n";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--validate") o.validate = true;
        else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return std::nullopt;
            if (!*v) {
                std::cerr << "swarmhold: --data-dir takes a directory, not an empty name\n";
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            uint64_t n = 0;
            if (!v) return std::nullopt;
            if (!ParseSeed(v, n)) {
                std::cerr << "swarmhold: --seed takes a whole number from 0 to 18446744073709551615\n";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--quit-after") {
            const char* v = value("--quit-after");
            double n = 0;
            if (!v) return std::nullopt;
            if (!ParseSeconds(v, n)) {
                std::cerr << "swarmhold: --quit-after takes seconds from 0 to 1000000000\n";
                return std::nullopt;
            }
            o.quitAfter = n;
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--script") {
            const char* v = value("--script");
            if (!v) return std::nullopt;
            o.script = v;
        } else if (a == "--content") {
            const char* v = value("--content");
            std::error_code ec;
            if (!v || !std::filesystem::is_directory(v, ec)) {
                std::cerr << "swarmhold: --content takes a content folder\n";
                return std::nullopt;
            }
            o.content = v;
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::cerr << "swarmhold: unknown option " << a << "\n";
            Usage();
            return std::nullopt;
        }
    }
    return o;
}

// The content folder: --content DIR, else the installed one next to the executable
// (SWARMHOLD_CONTENT_FROM_BIN, ../share/swarmhold/content), else, in a developer build, the
// source tree's. Empty when there is none.
std::string FindContent(const Options& o, const char* argv0) {
    namespace fs = std::filesystem;
    if (!o.content.empty()) return fs::absolute(o.content).lexically_normal().string();
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    fs::path installed = (exe.parent_path() / SWARMHOLD_CONTENT_FROM_BIN).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string();
    fs::path source = fs::path(SWARMHOLD_SOURCE_DIR) / "content";
    if (fs::is_directory(source, ec)) return source.string();
    return {};
}

int Validate() {
    auto problems = eng::ContentValidator::Run(eng::Content::Root());
    for (auto& p : problems) std::cout << p << "\n";
    std::cout << (problems.empty() ? "content is valid\n" : "content has problems\n");
    return problems.empty() ? 0 : 1;
}

// Headless runs draw off screen and never start SDL's video; a window that cannot be opened
// falls back to drawing off screen too.
std::unique_ptr<eng::RenderDevice> OpenRenderDevice(bool headless) {
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        return eng::SoftwareRenderDevice::Create();
    }
    if (auto window = eng::WindowRenderDevice::Create("Swarmhold")) return window;
    eng::Log::Error("No window: running without a display");
    return eng::SoftwareRenderDevice::Create();
}

// The PNG of the last frame, always drawn by the software renderer at 1280 x 720.
void TakeQuitScreenshot(eng::World& world, eng::RenderSystem& render, const std::string& path) {
    eng::RenderDevice* device = render.Device();
    std::unique_ptr<eng::SoftwareRenderDevice> offscreen;
    if (!dynamic_cast<eng::SoftwareRenderDevice*>(device)) {
        offscreen = eng::SoftwareRenderDevice::Create();
        if (!offscreen) return;
        render.SetDevice(offscreen.get());
    }
    render.Device()->RequestScreenshot(path);
    render.DrawFrame(world);
    if (offscreen) render.SetDevice(nullptr);  // quitting: the window draws no more
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = Parse(argc, argv);
    if (!parsed) return 2;
    Options opt = *parsed;
    std::string content = FindContent(opt, argv[0]);
    if (content.empty()) {
        std::cerr << "swarmhold: no content folder next to the executable (" SWARMHOLD_CONTENT_FROM_BIN
                     "); name one with --content DIR\n";
        return 1;
    }
    eng::Content::SetRoot(content);
    if (opt.validate) return Validate();

    if (!opt.dataDir.empty()) eng::DataDir::SetOverride(opt.dataDir);
    std::string dataDir = eng::DataDir::Path();
    // Taken before the log is opened: a second game must not write into the first one's files.
    eng::DataDirLock dataDirLock(dataDir);
    if (dataDirLock.Busy()) {
        eng::Log::Error("Cannot start: " + dataDirLock.Problem());
        return 1;
    }
    if (!dataDirLock.Held()) eng::Log::Error("Running without a lock on the data directory: " + dataDirLock.Problem());
    eng::Log::OpenFile(eng::DataDir::Join(dataDir, "swarmhold.log"));
    eng::Log::Info("Swarmhold starting; data in " + dataDir);
    eng::Log::Info("Content in " + content);
    if (opt.seed) eng::Random::Seed(*opt.seed);

    eng::KeyValueStore store(dataDir);
    eng::ScopedProvide<eng::KeyValueStore> provideStore(&store);
    eng::Settings settings(eng::Content::FileOf("settings.json"), dataDir);
    eng::ScopedProvide<eng::Settings> provideSettings(&settings);
    // The analytics library is on before the first scene, as on a phone.
    AnalyticsActivator::Activate(dataDir);

    // The audio device outlives the world whose sources use it.
    auto audio = eng::AudioSystem::OpenDevice(opt.headless);
    eng::ScopedProvide<eng::AudioDevice> provideAudio(audio.get());

    // The render device outlives the world whose sprites and texts it holds.
    std::unique_ptr<eng::RenderDevice> device = OpenRenderDevice(opt.headless);
    eng::ScopedProvide<eng::RenderDevice> provideDevice(device.get());
    const bool windowed = dynamic_cast<eng::WindowRenderDevice*>(device.get()) != nullptr;
    // A window draws from the first frame on: its sprites decode on the load worker as the
    // scene and templates name them, not on the frame loop at their first draw.
    eng::ImagePrefetch::SetEnabled(windowed);

    int exitCode = 0;
    {
        eng::World world;
        eng::InstallPhysics(world);
        eng::InstallAnimation(world);
        auto* input = world.AddSystem(std::make_unique<eng::InputSystem>(windowed));
        auto* render = world.AddSystem(std::make_unique<eng::RenderSystem>(device.get()));
        if (!opt.script.empty()) input->SetScript(eng::ScriptRunner::Load(opt.script));
        world.AddSystem(std::make_unique<eng::AudioSystem>());
        eng::ads::InstallAds(world);
        if (!eng::SceneLoader::LoadScene(world, "scenes/game.json")) {
            eng::Log::Error("The game scene could not be loaded");
            exitCode = 1;
        } else if (opt.headless) {
            const float frame = 1.0f / 60.0f;
            double limit = opt.quitAfter.value_or(-1);
            // Game time can stand still (time scale 0), so cap the frames too.
            const int64_t maxFrames = limit >= 0 ? static_cast<int64_t>(limit * 60.0 * 50.0) + 600 : INT64_MAX;
            for (int64_t n = 0; n < maxFrames; ++n) {
                if (limit >= 0 && world.GetClock().time + 1e-9 >= limit) break;
                world.Step(frame);
            }
        } else {
            // Real time: loads take the frames the load worker needs, the frames do not wait.
            eng::LoadWorker::SetLockstep(false);
            auto last = std::chrono::steady_clock::now();
            double limit = opt.quitAfter.value_or(-1);
            // Without vsync (or without a window) a frame would take no time at all.
            const auto minFrame = std::chrono::microseconds(8333);
            while ((limit < 0 || world.GetClock().time < limit) && !input->QuitRequested()) {
                auto now = std::chrono::steady_clock::now();
                float dt = std::chrono::duration<float>(now - last).count();
                last = now;
                world.Step(dt);
                std::this_thread::sleep_until(now + minFrame);
            }
        }
        // Quitting ends a running level: what it keeps (the speed bonus) is saved now.
        world.onQuit.Invoke();
        if (!opt.screenshot.empty()) TakeQuitScreenshot(world, *render, opt.screenshot);
    }
    store.Flush();
    AnalyticsActivator::Deactivate();
    eng::Log::Info("Swarmhold stopped");
    eng::Log::CloseFile();
    return exitCode;
}
