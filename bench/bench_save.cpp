// What one profile save costs: building the JSON text, and the store's atomic write to disk
// (temporary file, fsync, rename, directory fsync), measured apart; reading the text back too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

void BM_SavePlayerStoreWrite(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("swarm-bench-save-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        eng::KeyValueStore store(dir.string());
        store.SetFloat("sound_volume_key", 0.8f);
        store.SetFloat("music_volume_key", 0.8f);
        store.SetString("language_save", "English");
        store.SetInt("level_coins", 120);
        const std::string text = PlayerDataJson::Write(BigProfile());
        for (auto _ : state) {
            store.SetString("player_data", text);
            benchmark::DoNotOptimize(store.Save());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePlayerStoreWrite)->Unit(benchmark::kMicrosecond);

void BM_LoadPlayerReadText(benchmark::State& state) {
    const std::string text = PlayerDataJson::Write(BigProfile());
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataJson::Read(text));
}
BENCHMARK(BM_LoadPlayerReadText);

}  // namespace
