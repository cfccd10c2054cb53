// Asynchronous loads: a data asset and the clips it names are read and decoded on the load
// worker and handed over on the main thread; the progress is the worker's; in lockstep a load
// is done in the frame after it was asked for, whatever the worker's speed; a broken file is
// reported once.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/audio/AudioClipAsset.h"
#include "engine/content/Assets.h"
#include "engine/content/LoadWorker.h"
#include "engine/core/World.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Loads a small data asset that refers to audio clips, to test background loading from request to
// result. The fixture points the content root at a temporary directory, into which Wav and List
// write the clips and the JSON that names them. LoadAsync then puts the work on the LoadWorker,
// and stepping the world lets the main thread take over the result. Holding the worker with a job
// that waits on a promise makes the timing predictable. With lockstep off, frames run on while the
// load is pending; with it on, the next frame waits for the load.
struct ClipList : DataAsset {
    std::vector<AssetRef<AudioClip>> clips;
    // The name has to match the "clips" key that List writes.
    void Visit(Fields& f) override { f.Field("clips", clips); }
};
// Ties the struct to the name TestClipList, which List writes as the "type" of its files.
SWARM_DATA_AS(ClipList, TestClipList);

class AssetLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        root = fs::temp_directory_path() / ("swarm_assetload_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "audio");
        // The root is shared by the whole process, so it is saved here and put back in TearDown.
        saved = Content::Root();
        Content::SetRoot(root.string());
    }
    void TearDown() override {
        // The tests that don't set lockstep rely on it being on, so it is switched back first. The
        // worker is then drained before the root changes and the files go, so that no waiting load
        // reads from a removed directory.
        LoadWorker::SetLockstep(true);
        LoadWorker::Drain();
        Content::SetRoot(saved);
        fs::remove_all(root);
        Log::SetEcho(true);
    }
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    // A mono clip of `frames` samples counting up.
    void Wav(const std::string& name, int frames) {
        // Opening a file for writing needs rate, channels and format filled in beforehand. Sample
        // i holds the value i, which lets a test tell a fully decoded clip from a cut-off one; a
        // short limits this to 32768 frames.
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open((root / "audio" / name).string().c_str(), SFM_WRITE, &info);
        // A fatal assertion leaves only this function; the calling test goes on and fails later
        // for want of the file.
        ASSERT_NE(f, nullptr);
        std::vector<short> samples(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) samples[static_cast<size_t>(i)] = static_cast<short>(i);
        sf_write_short(f, samples.data(), frames);
        sf_close(f);
    }
    void List(const std::string& file, const std::vector<std::string>& clips) {
        std::string list;
        // Two clips give "audio/a.wav", "audio/b.wav" in quotes: the comma is written before each
        // entry but the first.
        for (auto& c : clips) list += (list.empty() ? "\"" : ", \"") + ("audio/" + c) + "\"";
        Write(file, R"({"type": "TestClipList", "clips": [)" + list + "]}");
    }

    fs::path root;
    std::string saved;
    LogCapture log;
    World world;
};

TEST_F(AssetLoadTest, DecodesTheAssetAndItsClipsOnTheWorkerWithRealProgress) {
    LoadWorker::SetLockstep(false);
    Wav("a.wav", 300);
    Wav("b.wav", 500);
    List("list.json", {"a.wav", "b.wav"});
    // The worker is held until released: nothing is read on the main thread meanwhile.
    std::promise<void> release;
    // share() makes the future copyable, and with it the lambda that captures it. The load asked
    // for next queues up behind this job.
    LoadWorker::Run([held = release.get_future().share()] { held.wait(); });
    auto load = LoadAsync<ClipList>("list.json");
    for (int i = 0; i < 5; ++i) {
        world.StepFrames(1);
        EXPECT_FALSE(load->IsDone());
        EXPECT_EQ(load->Progress(), 0.0f);
    }
    release.set_value();
    float last = 0;
    // The loop is bounded so that a stuck load fails at the assertion below instead of hanging the
    // test. Progress must not fall, and must stay below 1 until the load reports that it is done.
    for (int i = 0; i < 2000 && !load->IsDone(); ++i) {
        float p = load->Progress();
        EXPECT_GE(p, last);
        EXPECT_LT(p, 1.0f);
        last = p;
        world.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(load->IsDone());
    ASSERT_TRUE(load->Succeeded());
    EXPECT_EQ(load->Progress(), 1.0f);
    // The clips were decoded and handed over before anyone asked for them.
    EXPECT_TRUE(AssetLoader<AudioClip>::IsLoaded("audio/a.wav"));
    EXPECT_TRUE(AssetLoader<AudioClip>::IsLoaded("audio/b.wav"));
    std::shared_ptr<AudioClip> b = load->Result()->clips[1].Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Frames(), 500);
    // The last sample of the 500-frame clip, so the file was decoded to its end.
    EXPECT_EQ(b->Samples()[499], 499);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AssetLoadTest, InLockstepALoadIsDoneTheFrameAfterItWasAsked) {
    Wav("c.wav", 100);
    List("lock.json", {"c.wav"});
    std::promise<void> release;
    LoadWorker::Run([held = release.get_future().share()] { held.wait(); });
    auto load = LoadAsync<ClipList>("lock.json");
    EXPECT_FALSE(load->IsDone()) << "not in the frame that asked";
    // StepFrames blocks the main thread until the load is finished, so the release has to come
    // from another thread; otherwise the frame would wait for ever.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    world.StepFrames(1);
    EXPECT_TRUE(load->IsDone()) << "the next frame waits for the worker";
    // Joined before the next fatal assertion, since an early return with a joinable thread would
    // end the program.
    releaser.join();
    ASSERT_TRUE(load->Succeeded());
    EXPECT_TRUE(AssetLoader<AudioClip>::IsLoaded("audio/c.wav"));
}

TEST_F(AssetLoadTest, BrokenFilesAreReportedOnceAndTheLoadFails) {
    Write("broken.json", "{\"type\": ");
    List("missing_clip.json", {"nowhere.wav"});
    Write("audio/garbled.wav", "not a sound");
    List("garbled_clip.json", {"garbled.wav"});
    struct Case {
        const char* file;
        bool succeeds;
        const char* named;
    };
    // A list that can't be parsed fails the load; a missing or garbled clip leaves the list itself
    // loaded, but is still reported by name.
    for (const Case& c : {Case{"broken.json", false, "broken.json"}, Case{"missing_clip.json", true, "nowhere.wav"},
                          Case{"garbled_clip.json", true, "garbled.wav"}}) {
        SCOPED_TRACE(c.file);
        // Each case counts its own errors, so those of the case before are dropped.
        log.Clear();
        auto load = LoadAsync<ClipList>(c.file);
        world.StepFrames(1);
        ASSERT_TRUE(load->IsDone());
        EXPECT_EQ(load->Succeeded(), c.succeeds);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.named), std::string::npos) << log.Errors()[0];
    }
}

}  // namespace
}  // namespace eng
