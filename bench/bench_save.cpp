// What one profile save costs: on the main thread, building the JSON text and handing the store's
// text to its writer; on the writer's thread, the atomic write to disk (temporary file, fsync,
// rename, directory fsync). Measured apart, with a store of many keys and reading the text back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/DataDir.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Player/PlayerDataJson.h"

namespace {

// Five towers and thirty map keys: a well-played profile.
PlayerData BigProfile() {
    PlayerData p(250);
    p.Level = 12;
    p.MannaLevel = 4;
    p.Resources["gold"] = 123456;
    p.Resources["crystal"] = 42;
    p.Resources["gems"] = 7;
    p.Timers["acceleration"] = eng::TimeSpan::FromSeconds(212.5);
    p.Timers["daily"] = eng::TimeSpan::FromSeconds(86400 + 3600);
    for (const char* t : {"buildTower", "upgradeManna", "play", "useAbility", "chooseHero", "upgradeHero", "showReplace"})
        p.Tutorials[t] = true;
    for (int i = 0; i < 18; ++i) p.Bestiary["entry_" + std::to_string(i)] = true;
    for (int i = 0; i < 5; ++i) {
        auto hero = i == 2 ? nullptr : std::make_shared<HeroData>("melee_" + std::to_string(i), i);
        p.Towers.push_back(std::make_shared<TowerData>("tower_" + std::to_string(i), i, hero));
    }
    return p;
}

void BM_SavePlayerBuildText(benchmark::State& state) {
    const PlayerData p = BigProfile();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataJson::Write(p));
    state.SetLabel(std::to_string(PlayerDataJson::Write(p).size()) + " bytes");
}
BENCHMARK(BM_SavePlayerBuildText);

// A store as the game keeps it, in a directory of its own.
class BenchStore {
public:
    BenchStore() : dir(std::filesystem::temp_directory_path() / ("swarm-bench-save-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir);
        store = std::make_unique<eng::KeyValueStore>(dir.string());
        store->SetFloat("sound_volume_key", 0.8f);
        store->SetFloat("music_volume_key", 0.8f);
        store->SetString("language_save", "English");
        store->SetInt("level_coins", 120);
    }
    ~BenchStore() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<eng::KeyValueStore> store;
};

// Everything SavePlayer does on the main thread.
void BM_SavePlayerMainThread(benchmark::State& state) {
    BenchStore bench;
    const PlayerData p = BigProfile();
    for (auto _ : state) {
        bench.store->SetString("player_data", PlayerDataJson::Write(p));
        benchmark::DoNotOptimize(bench.store->Save());
    }
}
BENCHMARK(BM_SavePlayerMainThread)->Unit(benchmark::kMicrosecond);

// What the writer's thread then spends on the disk for one save.
void BM_SavePlayerStoreWrite(benchmark::State& state) {
    BenchStore bench;
    bench.store->SetString("player_data", PlayerDataJson::Write(BigProfile()));
    bench.store->Save();
    bench.store->Flush();
    const std::string text = *eng::DataDir::ReadAll(bench.store->FilePath());
    for (auto _ : state) benchmark::DoNotOptimize(eng::DataDir::TryWriteAtomic(bench.store->FilePath(), text));
}
BENCHMARK(BM_SavePlayerStoreWrite)->Unit(benchmark::kMicrosecond);

// The main thread's share of saving a store of many keys.
void BM_SaveManyKeys(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < state.range(0); ++i) bench.store->SetInt("key_" + std::to_string(i), i);
    for (auto _ : state) {
        bench.store->SetInt("key_0", static_cast<int>(state.iterations()));
        benchmark::DoNotOptimize(bench.store->Save());
    }
}
BENCHMARK(BM_SaveManyKeys)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadPlayerReadText(benchmark::State& state) {
    const std::string text = PlayerDataJson::Write(BigProfile());
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataJson::Read(text));
}
BENCHMARK(BM_LoadPlayerReadText);

}  // namespace
