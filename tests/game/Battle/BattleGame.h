// The real game scene, run in-process and headless the way the executable runs it (physics,
// animation, input, the off-screen renderer, null audio, a key-value store in a fresh data
// directory), with the levers a bot needs: put the profile on a level with its start coins,
// buy, upgrade and build through the game's own buttons, start the level and step until it ends.
// Used by the battle tests, the balance bot and the battle benchmark (bench/).
#pragma once
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptRunner.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "game/Character/Hero.h"
#include "game/Components/HealthComponent.h"
#include "game/Enemy/AEnemy.h"
#include "game/Manager/CharacterManager.h"
#include "game/Manager/EnemyManager.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/TowerManager.h"
#include "game/Manager/WaveManager.h"
#include "game/Player/HeroData.h"
#include "game/Player/PlayerData.h"
#include "game/Player/TowerData.h"
#include "game/Tower/TowerBuyButton.h"
#include "game/Tower/TowerItem.h"
#include "game/Tower/TowerUpgradeButton.h"
#include "game/Weapon/Bullets/ABullet.h"

namespace battle {

// Components of type T on the object and everything below it.
template <class T>
void Collect(eng::GameObject& o, std::vector<T*>& out) {
    for (T* c : o.GetComponents<T>()) out.push_back(c);
    for (eng::Transform* child : o.GetTransform().Children()) Collect(child->GetGameObject(), out);
}

struct Result {
    bool ended = false;
    bool won = false;
    double gameSeconds = 0;
    int towersLeft = 0;
    int healthLeft = 0;  // the standing towers' health
    int healthFull = 0;  // every tower's health at the start
    int peakEnemies = 0;
    int peakBullets = 0;
};

class Game {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Game(const std::string& name, uint32_t seed)
        : dir(ScratchRoot() / ("swarm-battle-" + std::to_string(::getpid()) + "-" + name)),
          store((std::filesystem::remove_all(dir), std::filesystem::create_directories(dir), dir.string())),
          settings(eng::Content::FileOf("settings.json"), dir.string()),
          audio(eng::AudioSystem::OpenDevice(true)),
          device(eng::SoftwareRenderDevice::Create()),
          provideStore(&store), provideSettings(&settings), provideAudio(audio.get()), provideDevice(device.get()) {
        eng::Log::SetEcho(false);
        eng::Random::Seed(seed);
        eng::InstallPhysics(world);
        eng::InstallAnimation(world);
        input = world.AddSystem(std::make_unique<eng::InputSystem>(false));
        world.AddSystem(std::make_unique<eng::RenderSystem>(device.get()));
        world.AddSystem(std::make_unique<eng::AudioSystem>());
        loaded = eng::SceneLoader::LoadScene(world, "scenes/game.json");
        game = loaded ? world.Find("GameManager")->GetComponent<GameManager>() : nullptr;
        for (int i = 0; i < 60 * 30 && game && !game->IsInnited(); ++i) world.Step(kFrame);
        if (!game || !game->IsInnited()) return;
        Run(3.5);  // the loading screen fades out and stops catching the pointer
        // Seeded again once started: the battle's draws must not depend on how many start-up
        // steps drew their waits before it.
        eng::Random::Seed(seed);
        services = ServicesManager::Instance;
        level = services->Get<LevelManager>();
        towers = services->Get<TowerManager>();
        enemies = services->Get<EnemyManager>();
        waves = services->Get<WaveManager>();
        pools = services->Get<PoolManager>();
        player = services->Get<PlayerManager>();
        save = services->Get<SaveManager>();
        level->onEnd.AddListener([this](bool win) {
            result.ended = true;
            result.won = win;
        });
    }
    ~Game() {
        eng::Time::SetTimeScale(1);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    bool Ready() const { return level != nullptr; }

    // Memory-backed when the system has it: the store saves on every kill and must not wait on a disk.
    static std::filesystem::path ScratchRoot() {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    // The state a win leaves for level `index` (0-based): that level, its start coins, one
    // empty tower; the column rebuilt as the restart sequence does.
    void PrepareLevel(int index) {
        PlayerData* p = save->Player();
        p->Level = index;
        player->ClearAllTowers();
        player->ClearResources("gold");
        if (int coins = level->GetStartCoins(); coins > 0) player->AddResources("gold", coins);
        game->Restart();
        Run(2.0);
    }

    int Gold() const { return player->GetResourceCount("gold"); }

    std::vector<TowerItem*> Towers() const { return towers->GetInGameTowers(); }

    template <class T>
    std::vector<T*> Under(eng::GameObject& o) const {
        std::vector<T*> found;
        Collect(o, found);
        return found;
    }

    // The bot: the cheapest hero on every empty tower, then a new tower (with its hero) while
    // the gold allows both, then the cheapest upgrade, until nothing is affordable.
    void SpendLikeABot() {
        for (int guard = 0; guard < 200; ++guard) {
            if (BuyCheapestHero()) continue;
            if (towers->Count() < towers->MaxTowers() && Gold() >= towers->DefaultTowerPrice + CheapestHeroPrice()) {
                towers->BuildTower();
                continue;
            }
            if (UpgradeCheapest()) continue;
            break;
        }
    }

    bool BuyCheapestHero() {
        for (TowerItem* t : Towers()) {
            if (t->GetHero()) continue;
            std::vector<TowerBuyButton*> buttons = Under<TowerBuyButton>(t->GetGameObject());
            TowerBuyButton* best = nullptr;
            for (TowerBuyButton* b : buttons)
                if (b->Character() && (!best || b->Character()->Price < best->Character()->Price)) best = b;
            if (best && Gold() >= best->Character()->Price) {
                best->OnBuyButton();
                return true;
            }
        }
        return false;
    }

    int CheapestHeroPrice() const {
        int best = 1 << 30;
        if (auto* catalogue = services->Get<CharacterManager>())
            for (const char* id : {"melee_1", "middle_1", "ranged_1"})
                if (auto* c = catalogue->GetLevelCharacter(id)) best = std::min(best, c->Price);
        return best;
    }

    bool UpgradeCheapest() {
        TowerUpgradeButton* best = nullptr;
        for (TowerItem* t : Towers()) {
            Hero* h = t->GetHero();
            if (!h || (h->IsMaxLevel() && h->IsMaxStage(1))) continue;  // nothing left to buy
            for (TowerUpgradeButton* b : Under<TowerUpgradeButton>(t->GetGameObject()))
                if (!b->IsMax() && b->StepPrice() > 0 && (!best || b->StepPrice() < best->StepPrice())) best = b;
        }
        if (!best || Gold() < best->StepPrice()) return false;
        best->OnUpgradeButton();
        return true;
    }

    // Starts the level and plays it to its end (or `limit` game seconds); `onFrame` runs after
    // every frame.
    Result Play(double limit = 1200, float timeScale = 1, const std::function<void()>& onFrame = {}) {
        result = Result{};
        for (TowerItem* t : Towers())
            if (HealthComponent* h = t->Health()) result.healthFull += static_cast<int>(h->CurrentHealth());
        level->StartGame();
        eng::Time::SetTimeScale(timeScale);
        double start = world.GetClock().time;
        while (!result.ended && world.GetClock().time - start < limit) {
            world.Step(kFrame);
            result.peakEnemies = std::max(result.peakEnemies, AliveEnemies());
            result.peakBullets = std::max(result.peakBullets, AliveBullets());
            if (onFrame) onFrame();
        }
        eng::Time::SetTimeScale(1);
        result.gameSeconds = world.GetClock().time - start;
        for (TowerItem* t : Towers()) {
            result.towersLeft += 1;
            if (HealthComponent* h = t->Health()) result.healthLeft += static_cast<int>(h->CurrentHealth());
        }
        return result;
    }

    int AliveEnemies() const {
        int n = 0;
        for (const eng::Ref<AEnemy>& e : enemies->Enemies())
            if (AEnemy* a = e.Get(); a && a->GetGameObject().ActiveSelf()) ++n;
        return n;
    }

    int AliveBullets() {
        if (!bulletsRoot) bulletsRoot = world.Find("PoolManager/Bullets");
        if (!bulletsRoot) return 0;
        int n = 0;
        for (eng::Transform* child : bulletsRoot->GetTransform().Children())
            if (child->GetGameObject().ActiveSelf()) ++n;
        return n;
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }

    // Timed input, as --script runs it ("drag PATH DX DY", "click PATH", "wait S").
    void Script(const std::string& text) { input->SetScript(std::make_unique<eng::ScriptRunner>(text, "test")); }

    eng::World& World() { return world; }
    TowerManager* Column() const { return towers; }
    EnemyManager* Enemies() const { return enemies; }
    WaveManager* Waves() const { return waves; }
    PoolManager* Pools() const { return pools; }
    PlayerManager* Player() const { return player; }
    SaveManager* Save() const { return save; }
    GameManager* Manager() const { return game; }
    LevelManager* Level() const { return level; }

private:
    std::filesystem::path dir;
    eng::KeyValueStore store;
    eng::Settings settings;
    std::unique_ptr<eng::AudioDevice> audio;
    std::unique_ptr<eng::SoftwareRenderDevice> device;
    eng::ScopedProvide<eng::KeyValueStore> provideStore;
    eng::ScopedProvide<eng::Settings> provideSettings;
    eng::ScopedProvide<eng::AudioDevice> provideAudio;
    eng::ScopedProvide<eng::RenderDevice> provideDevice;
    eng::World world;
    eng::InputSystem* input = nullptr;
    bool loaded = false;
    GameManager* game = nullptr;
    ServicesManager* services = nullptr;
    LevelManager* level = nullptr;
    TowerManager* towers = nullptr;
    EnemyManager* enemies = nullptr;
    WaveManager* waves = nullptr;
    PoolManager* pools = nullptr;
    PlayerManager* player = nullptr;
    SaveManager* save = nullptr;
    eng::GameObject* bulletsRoot = nullptr;
    Result result;
};

}  // namespace battle
