// The audio service over the null device: catalogues from authored items, play by id with a
// random clip and pitch, fades and the track routine in game time, the restart's fade-out and
// return, the mixer volumes in decibels and the ad mute.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Components/AudioComponent.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Weapon/WeaponSounds.h"

namespace fs = std::filesystem;

namespace {

// One progress call from the audio manager's Init, stamped with the frame it arrived on, so that a
// test can check when a report came as well as what it said.
struct Report {
    int64_t frame;
    std::string key;
    float value;
};

// A scratch content root with generated clips and items, a null device with the two groups, the
// audio-source pool and the audio manager, both started as at start-up.
class AudioManagerTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the device exists before it is provided here, and
    // both are in place before SetUp adds the audio system to the world.
    AudioManagerTest() : provideDevice(&device) {}

    void SetUp() override {
        // Clips and pitches are drawn at random; the fixed seed gives each test the same draws on
        // each run.
        eng::Random::Seed(11);
        // The process id and the test name keep the directories of tests running side by side
        // apart.
        root = fs::temp_directory_path() / ("swarm_audio_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        for (const char* d : {"audio", "data/audio", "templates/audio", "store"}) fs::create_directories(root / d);
        // The content root is shared by the whole process, so the old one is kept for TearDown.
        // The cache is cleared as well, because tests reuse relative paths such as audio/a.wav for
        // clips of different content.
        saved = eng::Content::Root();
        eng::Content::SetRoot(root.string());
        eng::Assets::ClearCache();
        // The prefab the pool builds its sources from. The component's Source field names the
        // object it sits on, so both components belong to one object.
        Write("templates/audio/source.json", R"({"name": "Source", "components": [
            {"type": "AudioSource"}, {"type": "AudioComponent", "Source": "Source"}]})");
        // Each group goes with the mixer parameter that carries its volume; Db() reads these same
        // two names back.
        device.Mixer().AddGroup("sound", "SoundVolume");
        device.Mixer().AddGroup("music", "MusicVolume");
        world.AddSystem(std::make_unique<eng::AudioSystem>());
        // The store has to be in place before Start, since the manager's Init reads the saved
        // volumes from it.
        store = std::make_unique<eng::KeyValueStore>((root / "store").string());
        provideStore = std::make_unique<eng::ScopedProvide<eng::KeyValueStore>>(store.get());
        services.Init();
    }
    void TearDown() override {
        // The weapon sound player is set by a static call and would outlast this test's manager,
        // so it is emptied while the world still exists.
        WeaponSounds::SetPlayer({});
        ServicesManager::Instance = nullptr;
        // The provider holds a plain pointer to the store, so it goes first.
        provideStore.reset();
        store.reset();  // its last save goes to disk before the directory does
        eng::Content::SetRoot(saved);
        eng::Assets::ClearCache();
        fs::remove_all(root);
    }

    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    // A silent mono clip of exactly `seconds` at 8 kHz.
    void Wav(const std::string& name, double seconds) {
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        std::string path = (root / "audio" / (name + ".wav")).string();
        // A failed assertion here leaves only this helper; the test that called it goes on.
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(f, nullptr);
        // The vector starts out as zeros, which is silence. Half a second gives 4000 samples, and
        // with one channel the sample count is also the frame count. The exact length matters
        // because the tests count frames up to a clip's end.
        std::vector<short> samples(size_t(seconds * 8000));
        sf_write_short(f, samples.data(), sf_count_t(samples.size()));
        sf_close(f);
    }
    // An item under data/audio/<file>.json; `fields` are extra members after ID and Clips.
    void Item(const std::string& file, const std::string& id, const std::vector<std::string>& clips,
              const std::string& fields = "") {
        std::string list;
        // With clips a and b the list reads "audio/a.wav", "audio/b.wav"; with no clips the item
        // gets an empty array, which is how the test of bad items makes one that cannot play.
        for (auto& c : clips) list += (list.empty() ? "" : ", ") + ("\"audio/" + c + ".wav\"");
        Write("data/audio/" + file + ".json", R"({"type": "AudioItem", "ID": ")" + id + R"(", "Clips": [)" + list +
                                                  "]" + (fields.empty() ? "" : ", " + fields) + "}");
    }

    // Loads the scene, registers both services and runs both Inits to their end.
    AudioManager* Start(const std::vector<std::string>& soundFiles, const std::vector<std::string>& musicFiles = {},
                        int poolSize = 2) {
        auto refs = [](const std::vector<std::string>& files) {
            eng::Json a = eng::Json::array();
            for (auto& f : files) a.push_back("data/audio/" + f + ".json");
            return a;
        };
        // A pool manager with a child object to hold its sources, and an audio manager whose two
        // reference lists become separate catalogues for sounds and music.
        eng::Json scene = {
            {"objects",
             {{{"name", "Pools"},
               {"components",
                {{{"type", "PoolManager"},
                  {"audioSourcesContainer", "Pools/Sources"},
                  {"audioComponent", {{"prefab", "templates/audio/source.json"}, {"poolSize", poolSize}}}}}},
               {"children", {{{"name", "Sources"}}}}},
              {{"name", "Audio"},
               {"components",
                {{{"type", "AudioManager"}, {"soundsReference", refs(soundFiles)}, {"musicReference", refs(musicFiles)}}}}}}}};
        EXPECT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "test"));
        pools = world.Find("Pools")->GetComponent<PoolManager>();
        AudioManager* audio = world.Find("Audio")->GetComponent<AudioManager>();
        services.Register<PoolManager>(pools);
        services.Register<AudioManager>(audio);
        // The pool must be built before the audio manager starts, because each play borrows a
        // source from it. Both services are registered before either Init runs.
        RunToEnd(*pools, pools->Init({}));
        ProgressCallback progress = [this](float value, const std::string& key) {
            reports.push_back({eng::Time::FrameCount(), key, value});
        };
        // Taken before the routine starts, since its first stretch runs inside StartRoutine and
        // the first report therefore carries this very frame number.
        initStart = eng::Time::FrameCount();
        RunToEnd(*audio, audio->Init(progress));
        return audio;
    }
    void RunToEnd(eng::Component& host, eng::Routine routine) {
        eng::RoutineHandle h = host.StartRoutine(std::move(routine));
        // The limit of 600 frames, ten seconds at 60 a second, turns an Init that never ends into
        // a failure instead of a hang.
        for (int i = 0; i < 600 && host.IsRunning(h); ++i) world.StepFrames(1);
        ASSERT_FALSE(host.IsRunning(h));
    }

    APool<AudioComponent>& Pool() { return *pools->AudioSourcePool().Pool(); }
    // Sources built less sources waiting in the queue. This is the pool's own view, kept apart
    // from the manager's LentSources() list on purpose: during a restart the list is already empty
    // while fading sources are still out.
    size_t Lent() { return size_t(Pool().BuiltCount()) - Pool().QueuedCount(); }
    // More or fewer than one lent source fails the test; with several, the first is still
    // returned.
    static AudioComponent* Only(AudioManager* audio) {
        auto lent = audio->LentSources();
        EXPECT_EQ(lent.size(), 1u);
        return lent.empty() ? nullptr : lent.front();
    }
    // Reads the value that reached the mixer, not the volume the manager remembers.
    float Db(const char* param) {
        float dB = 0;
        EXPECT_TRUE(device.Mixer().GetFloat(param, dB));
        return dB;
    }
    // Frames stepped until `done` holds (its first true frame), or -1.
    template <class F>
    int FramesUntil(F done, int limit = 1000) {
        // The step comes before the check, so a condition that already holds gives 1 and never 0.
        for (int frame = 1; frame <= limit; ++frame) {
            world.StepFrames(1);
            if (done()) return frame;
        }
        return -1;
    }

    // The device is declared before the world and so is destroyed after it; the audio system and
    // the sources never outlive the device they play on.
    eng::NullAudioDevice device;
    eng::ScopedProvide<eng::AudioDevice> provideDevice;
    fs::path root;
    std::string saved;
    std::unique_ptr<eng::KeyValueStore> store;
    std::unique_ptr<eng::ScopedProvide<eng::KeyValueStore>> provideStore;
    ServicesManager services;
    eng::World world;
    PoolManager* pools = nullptr;
    std::vector<Report> reports;
    int64_t initStart = 0;
};

TEST_F(AudioManagerTest, CataloguesAreKeyedByIdWithDuplicatesAndBadItemsSkipped) {
    Wav("a", 0.5);
    Wav("b", 0.5);
    Write("audio/garbled.wav", "not a sound at all");
    Item("click", "click", {"a"}, R"("Volume": 0.5)");
    // The copy has the same ID but a volume of 0.25, so the volume heard later tells which of the
    // two items was kept.
    Item("click_copy", "click", {"b"}, R"("Volume": 0.25)");
    Item("empty", "empty", {});
    Item("broken", "broken", {"garbled"});
    // One unreadable clip does not cost the item its place: it stays in the catalogue with the
    // clip that did load.
    Item("half", "half", {"garbled", "b"});
    Write("data/audio/nonsense.json", "{ not json");
    // The file is called theme but its ID is click, the same as a sound's. It is listed as music,
    // and 0.75 marks it as the music item.
    Item("theme", "click", {"b"}, R"("Volume": 0.75)");

    eng::LogCapture log;
    AudioManager* audio = Start({"click", "click_copy", "empty", "broken", "half", "nonsense"}, {"theme"});

    EXPECT_TRUE(log.Contains("Дубляж id: click у объекта: click_copy"));
    // An item that cannot be used is named by its own file, and an unreadable clip by the path of
    // the clip.
    for (const char* named : {"data/audio/empty.json", "data/audio/broken.json", "audio/garbled.wav",
                              "data/audio/nonsense.json"}) {
        bool found = false;
        for (auto& e : log.Errors()) found |= e.find(named) != std::string::npos;
        EXPECT_TRUE(found) << named;
    }
    EXPECT_EQ(audio->Sounds().size(), 2u);  // click (the first one) and half
    ASSERT_EQ(audio->Sounds().count("half"), 1u);
    EXPECT_EQ(audio->Sounds().at("half")->PlayableClips().size(), 1u);
    EXPECT_EQ(audio->Music().size(), 1u);

    // One catalogue each: the same id plays its own item on its own group.
    audio->PlaySound("click");
    audio->PlayMusic("click");
    auto lent = audio->LentSources();
    ASSERT_EQ(lent.size(), 2u);
    EXPECT_FLOAT_EQ(lent[0]->Source()->Volume(), 0.5f);
    EXPECT_EQ(lent[0]->Source()->OutputGroup(), "sound");
    EXPECT_FLOAT_EQ(lent[1]->Source()->Volume(), 0.75f);
    EXPECT_EQ(lent[1]->Source()->OutputGroup(), "music");
    EXPECT_EQ(lent[1]->ID(), "click");
    EXPECT_TRUE(lent[0]->Source()->IsPlaying());
}

TEST_F(AudioManagerTest, InitReportsOnlyWhileALoadIsPending) {
    Wav("a", 0.5);
    Item("one", "one", {"a"});
    Item("two", "two", {"a"});
    Item("theme", "theme", {"a"});
    Start({"one", "two"}, {"theme"});
    // Two sounds and one music item make three loads, each reported once, with the sounds first.
    ASSERT_EQ(reports.size(), 3u);
    const char* keys[] = {"sound", "sound", "music"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reports[i].key, keys[i]);
        EXPECT_EQ(reports[i].value, 0);
        EXPECT_EQ(reports[i].frame, initStart + int64_t(i));  // one frame per load
    }
    EXPECT_EQ(eng::Time::FrameCount(), initStart + 4);  // and one frame at the end
}

TEST_F(AudioManagerTest, UnknownOrEmptyIdIsAnErrorAndBorrowsNothing) {
    Wav("a", 0.5);
    Item("click", "click", {"a"});
    AudioManager* audio = Start({"click"});
    // The last case asks for an ID that exists among the sounds but not in the music, so a lookup
    // must not fall through to the other catalogue. The empty ID leaves two spaces in the message
    // where the name would stand.
    struct Case {
        bool music;
        std::string id;
        std::string line;
    } cases[] = {{false, "nope", "Звука с id: nope не существует"},
                 {false, "", "Звука с id:  не существует"},
                 {true, "click", "Звука с id: click не существует"}};
    for (const Case& c : cases) {
        eng::LogCapture log;
        c.music ? audio->PlayMusic(c.id) : audio->PlaySound(c.id);
        // Comparing the whole list also proves that there is just one error line for each failed
        // play.
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.line});
        EXPECT_EQ(Lent(), 0u);
    }
}

TEST_F(AudioManagerTest, ClipAndPitchAreDrawnWithinTheItem) {
    Wav("a", 0.5);
    Wav("b", 0.6);
    Wav("c", 0.7);
    Item("ranged", "ranged", {"a", "b", "c"}, R"("pitch": true, "MinPitch": 0.9, "MaxPitch": 1.1)");
    Item("defaults", "defaults", {"a"}, R"("pitch": true)");
    Item("flat", "flat", {"a"}, R"("MinPitch": 0.5, "MaxPitch": 0.6)");
    AudioManager* audio = Start({"ranged", "defaults", "flat"});
    // The item "defaults" turns pitch on without giving a range and gets -1 to 1. The item "flat"
    // gives a range without turning pitch on, so its pitch stays at 1.
    struct Case {
        const char* id;
        float min, max;
        size_t clips;
    } cases[] = {{"ranged", 0.9f, 1.1f, 3}, {"defaults", -1.0f, 1.0f, 1}, {"flat", 1.0f, 1.0f, 1}};
    for (const Case& c : cases) {
        // The three clips differ in length, so the set of lengths counts how many different clips
        // were drawn.
        std::set<double> lengths;
        float lo = 10, hi = -10;
        for (int i = 0; i < 100; ++i) {
            audio->PlaySound(c.id);
            // No frame passes between the plays, so the newest source is the last in the list.
            AudioComponent* s = audio->LentSources().back();
            lengths.insert(s->Source()->Clip()->Length());
            lo = std::min(lo, s->Source()->Pitch());
            hi = std::max(hi, s->Source()->Pitch());
        }
        EXPECT_GE(lo, c.min) << c.id;
        EXPECT_LE(hi, c.max) << c.id;
        EXPECT_EQ(lengths.size(), c.clips) << c.id;
        // A range of no width has no spread to measure, and the strict comparison would fail on 0
        // > 0. For 0.9 to 1.1 the draws must spread over more than 0.16.
        if (c.max > c.min) {
            EXPECT_GT(hi - lo, (c.max - c.min) * 0.8f) << c.id;  // the whole range is used
        }
        // One second outlasts the longest clip of 0.7 s, so the next case starts with nothing
        // lent. The wait follows the clip's length and is not stretched by a low pitch.
        world.StepFrames(60);
        EXPECT_EQ(Lent(), 0u);
    }
}

TEST_F(AudioManagerTest, TrackEndsAfterTheClipInGameTime) {
    Wav("one_second", 1.0);
    Item("beep", "beep", {"one_second"});
    AudioManager* audio = Start({"beep"});
    // A frame is 1/60 s of real time. At scale 2 it counts as 1/30 s of game time, so the
    // one-second track ends after 30 frames; at 0.5 it takes 120.
    struct Case {
        float scale;
        int frames;
    } cases[] = {{1, 60}, {2, 30}, {0.5f, 120}};
    for (const Case& c : cases) {
        eng::Time::SetTimeScale(c.scale);
        audio->PlaySound("beep");
        EXPECT_EQ(FramesUntil([&] { return Lent() == 0; }), c.frames) << c.scale;
        EXPECT_TRUE(audio->LentSources().empty());
    }

    // Game time standing still: the clip plays out, the source stays silent, listed and lent.
    eng::Time::SetTimeScale(0);
    audio->PlaySound("beep");
    AudioComponent* s = Only(audio);
    // Two seconds of real time, twice the length of the clip, while the track's own wait does not
    // move at all.
    world.StepFrames(120);
    EXPECT_FALSE(s->Source()->IsPlaying());
    EXPECT_EQ(Lent(), 1u);
    eng::Time::SetTimeScale(1);
    // The full 60 frames are still to come, because none of the wait was used up while time stood
    // still.
    EXPECT_EQ(FramesUntil([&] { return Lent() == 0; }), 60);
}

TEST_F(AudioManagerTest, FadeInAndFadeOutFollowGameTime) {
    Wav("one_second", 1.0);
    Item("swell", "swell", {"one_second"}, R"("fadeIn": true, "FadeInDuration": 0.5)");
    Item("fading", "fading", {"one_second"},
         R"("Volume": 0.8, "fadeOut": true, "FadeOutVolume": 0.2, "FadeOutDuration": 0.25)");
    Item("all_fade", "all_fade", {"one_second"}, R"("fadeOut": true, "FadeOutVolume": 0, "FadeOutDuration": 1.5)");
    AudioManager* audio = Start({"swell", "fading", "all_fade"});
    const float dt = 1.0f / 60;

    // The fade-in's first step runs inside the play, then one step a frame up to the volume.
    audio->PlaySound("swell");
    AudioComponent* s = Only(audio);
    // One step is 1/60 s out of 0.5 s, about 0.033. The 14 frames after it make 15 steps and half
    // the volume, and 15 more make 30 steps and the full volume.
    EXPECT_NEAR(s->Source()->Volume(), dt / 0.5f, 1e-4);
    world.StepFrames(14);
    EXPECT_NEAR(s->Source()->Volume(), 15 * dt / 0.5f, 1e-4);
    world.StepFrames(15);
    EXPECT_FLOAT_EQ(s->Source()->Volume(), 1.0f);
    world.StepFrames(40);
    ASSERT_EQ(Lent(), 0u);

    // The fade-out begins at the clip's length less its duration, from the item's volume, and
    // the source goes back when it is over.
    audio->PlaySound("fading");
    s = Only(audio);
    // The fade starts at 1 - 0.25 = 0.75 s, which is frame 45, so on frame 44 the volume is still
    // untouched.
    world.StepFrames(44);
    EXPECT_FLOAT_EQ(s->Source()->Volume(), 0.8f);
    world.StepFrames(1);
    // The fade covers 0.8 - 0.2 = 0.6 in 15 steps, so the first step takes off 0.04 and leaves
    // 0.76.
    EXPECT_NEAR(s->Source()->Volume(), 0.8f - 0.6f * dt / 0.25f, 1e-4);
    int more = FramesUntil([&] { return Lent() == 0; });
    // Fourteen of the fifteen steps remain; the window allows for the frame in which the source is
    // handed back and for rounding in the summed time.
    EXPECT_GE(more, 14);
    EXPECT_LE(more, 16);
    // The source is already back in the pool here, and its volume still stands where the fade left
    // it.
    EXPECT_FLOAT_EQ(s->Source()->Volume(), 0.2f);

    // A fade-out at least as long as the clip starts on the next frame.
    audio->PlaySound("all_fade");
    s = Only(audio);
    EXPECT_FLOAT_EQ(s->Source()->Volume(), 1.0f);
    // The wait before the fade would be 1 - 1.5 = -0.5 s, so there is nothing to wait for.
    world.StepFrames(1);
    EXPECT_LT(s->Source()->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, LoopingItemPlaysAgainOnAnotherSourceWithAFreshDraw) {
    Wav("half_a", 0.5);
    Wav("half_b", 0.6);
    Item("loop", "loop", {"half_a", "half_b"}, R"("Loop": true, "pitch": true, "MinPitch": 0.9, "MaxPitch": 1.1)");
    AudioManager* audio = Start({"loop"});
    audio->PlaySound("loop");
    std::vector<AudioComponent*> seen{Only(audio)};
    std::set<float> pitches{seen[0]->Source()->Pitch()};
    for (int play = 0; play < 6; ++play) {
        AudioComponent* current = seen.back();
        // A replay shows as a new last entry in the list. The next source is borrowed before the
        // old one is returned, which is why the two can never be the same object.
        ASSERT_GT(FramesUntil([&] { return audio->LentSources().back() != current; }), 0);
        AudioComponent* next = audio->LentSources().back();
        EXPECT_NE(next, current);
        EXPECT_FALSE(current->GetGameObject().ActiveSelf());  // the old one went back right after
        EXPECT_EQ(audio->LentSources().size(), 1u);
        pitches.insert(next->Source()->Pitch());
        seen.push_back(next);
    }
    // Seven plays give seven draws, and at least six must differ; a pitch carried over from one
    // play to the next would leave only one.
    EXPECT_GT(pitches.size(), 5u);
}

TEST_F(AudioManagerTest, RestartFadesPlayingSourcesAndReturnsEverySourceItStops) {
    Wav("long", 2.0);
    Wav("short", 0.2);
    Wav("half", 0.5);
    Item("long", "long", {"long"}, R"("Volume": 0.8)");
    Item("short", "short", {"short"});
    Item("looper", "looper", {"half"}, R"("Loop": true)");
    // Three sources for three plays leave none spare, so the play during the restart shows which
    // source was given back early.
    AudioManager* audio = Start({"long", "short", "looper"}, {}, 3);

    audio->PlaySound("looper");
    audio->PlaySound("long");
    AudioComponent* looper = audio->LentSources()[0];
    AudioComponent* longOne = audio->LentSources()[1];
    // A clip that ends while game time stands still: listed, silent, its track still waiting.
    eng::Time::SetTimeScale(0);
    audio->PlaySound("short");
    AudioComponent* shortOne = audio->LentSources()[2];
    // Twenty frames are a third of a second, more than the 0.2 s clip, but its track has counted
    // no game time yet.
    world.StepFrames(20);
    ASSERT_FALSE(shortOne->Source()->IsPlaying());
    eng::Time::SetTimeScale(1);

    audio->Restart();
    EXPECT_TRUE(audio->LentSources().empty());
    EXPECT_FALSE(shortOne->GetGameObject().ActiveSelf());  // given back at once
    // The list is emptied at once, yet the two sources that were still sounding stay out of the
    // pool until their fade is over.
    EXPECT_EQ(Lent(), 2u);

    // Lent again before the old track's wait is over: that track must leave it alone.
    world.StepFrames(6);
    audio->PlaySound("long");
    AudioComponent* during = audio->LentSources().back();
    EXPECT_EQ(during, shortOne);
    // The old track had 0.2 s, or 12 frames, left to wait. With the 6 frames before, this reaches
    // frame 14, so the track has woken while its source is playing something else.
    world.StepFrames(8);  // past the old track's end
    EXPECT_TRUE(during->GetGameObject().ActiveSelf());
    EXPECT_TRUE(during->Source()->IsPlaying());
    EXPECT_EQ(during->ID(), "long");
    // This makes 6 + 8 + 16 = 30 frames, half of the one-second fade, so each source is at half of
    // its own starting volume: 0.4 for the long clip and 0.5 for the looping one.
    world.StepFrames(16);
    EXPECT_NEAR(longOne->Source()->Volume(), 0.8f * 0.5f, 0.02f);
    EXPECT_NEAR(looper->Source()->Volume(), 0.5f, 0.02f);

    // At the 1-s mark everything is back, the fades at 0, and no routine runs on.
    EXPECT_EQ(FramesUntil([&] { return Lent() == 0; }), 30);
    EXPECT_TRUE(audio->LentSources().empty());
    EXPECT_NEAR(longOne->Source()->Volume(), 0.0f, 0.02f);
    // Three more seconds outlast each clip used here, so a looping track that survived the restart
    // would have shown itself by now.
    world.StepFrames(180);
    EXPECT_EQ(Lent(), 0u);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(AudioManagerTest, RestartWithNothingListedStopsWaitingTracks) {
    Wav("long", 3.0);
    Item("long", "long", {"long"}, R"("Loop": true)");
    AudioManager* audio = Start({"long"});
    eng::Time::SetTimeScale(0);
    audio->PlaySound("long");
    world.StepFrames(200);  // the clip is over in real time
    eng::Time::SetTimeScale(1);
    audio->Restart();
    // The source has gone silent, so there is nothing to fade and it goes back within the Restart
    // call itself.
    EXPECT_EQ(Lent(), 0u);
    world.StepFrames(60);
    EXPECT_EQ(world.Routines().Count(), 0u);
    // Five seconds are longer than the three-second clip, enough for a track left waiting to end
    // and start its next round.
    world.StepFrames(300);
    EXPECT_EQ(Lent(), 0u);  // the looping track never came back
}

TEST_F(AudioManagerTest, VolumesAreDecibelsAndNeverMinusInfinity) {
    // The scale is 20 * log10(volume): 0.5 gives -6.0206 and 0.001 gives -60. A volume of 1e-9
    // would give -180 and is held at the floor of -80, where zero, negative and NaN volumes end up
    // too.
    struct Case {
        float volume;
        float dB;
    } cases[] = {{1.0f, 0.0f},    {0.8f, -1.9382f},  {0.5f, -6.0206f},
                 {0.001f, -60.0f}, {0.0f, -80.0f},   {-1.0f, -80.0f},
                 {1e-9f, -80.0f},  {std::numeric_limits<float>::quiet_NaN(), -80.0f}};
    for (const Case& c : cases) EXPECT_NEAR(AudioManager::VolumeToDecibels(c.volume), c.dB, 1e-3) << c.volume;

    Item("none", "none", {});
    AudioManager* audio = Start({});
    audio->SetSoundVolume(0);
    EXPECT_TRUE(std::isfinite(Db("SoundVolume")));
    EXPECT_FLOAT_EQ(Db("SoundVolume"), eng::AudioMixer::kSilenceDb);
    audio->SetMusicVolume(0.5f);
    EXPECT_NEAR(Db("MusicVolume"), -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.5f);
}

TEST_F(AudioManagerTest, StoredVolumesReachTheMixerAtStartUp) {
    // Written before Start, because the manager picks up stored volumes during its Init.
    store->SetFloat("sound_volume_key", 0.5f);
    AudioManager* audio = Start({});
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.8f);  // absent: the default
    EXPECT_NEAR(Db("SoundVolume"), -6.0206f, 1e-3);
    EXPECT_NEAR(Db("MusicVolume"), -1.9382f, 1e-3);
}

TEST_F(AudioManagerTest, StopAndResumeAreGuarded) {
    AudioManager* audio = Start({});
    audio->SetSoundVolume(0.5f);
    audio->SetMusicVolume(0.25f);

    // Nothing has been saved by a stop yet, so a resume that went ahead would overwrite the
    // volumes just set.
    audio->ResumeAudio();  // not stopped: nothing changes
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.5f);

    audio->StopAudio();
    // Stopping sets both volumes to 0.001, which is -60 dB. A second stop that saved again would
    // store 0.001 as the volume to come back to.
    audio->StopAudio();  // the first call's volumes survive
    EXPECT_TRUE(audio->IsStopped());
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.001f);
    EXPECT_NEAR(Db("SoundVolume"), -60, 1e-3);
    EXPECT_NEAR(Db("MusicVolume"), -60, 1e-3);

    audio->ResumeAudio();
    EXPECT_FALSE(audio->IsStopped());
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.25f);
    EXPECT_NEAR(Db("MusicVolume"), -12.0412f, 1e-3);

    // Changed after the resume, so a second resume that restored once more would show up as 0.25.
    audio->SetMusicVolume(0.75f);
    audio->ResumeAudio();  // a second resume changes nothing
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.75f);
}

TEST_F(AudioManagerTest, ResourceSoundsAndWeaponSounds) {
    Wav("a", 0.5);
    Item("add", "ui_add_coins", {"a"});
    Item("spend", "ui_spend_coins", {"a"});
    Item("hit", "arrow_hit", {"a"});
    AudioManager* audio = Start({"add", "spend", "hit"});
    // A null id stands for a resource without a sound of its own: it plays nothing and, unlike an
    // unknown sound ID, logs no error.
    struct Case {
        const char* key;
        bool add;
        const char* id;
    } cases[] = {{"gold", true, "ui_add_coins"}, {"gold", false, "ui_spend_coins"}, {"manna", true, nullptr}};
    for (const Case& c : cases) {
        eng::LogCapture log;
        audio->PlayResources(c.key, c.add);
        if (c.id) {
            EXPECT_EQ(Only(audio)->ID(), c.id);
        } else {
            EXPECT_TRUE(audio->LentSources().empty());
        }
        EXPECT_TRUE(log.Errors().empty());
        // Forty frames are two thirds of a second, past the end of the 0.5 s clip, so Only() finds
        // a single source in the next case.
        world.StepFrames(40);
    }
    // Weapons and bullets reach the catalogue once the service has started.
    WeaponSounds::Play("arrow_hit");
    EXPECT_EQ(Only(audio)->ID(), "arrow_hit");
}

}  // namespace
