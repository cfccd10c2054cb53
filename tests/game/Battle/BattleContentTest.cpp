// The authored battle content as the game loads it: every enemy and hero template builds with
// all its references, the clips strike on their hit frame, the hero lines chain, and the twenty
// levels have the shape the game promises (3 to 8 sound waves, a queen every fifth level).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Character/AnimatorComponent.h"
#include "game/Character/AttackComponent.h"
#include "game/Character/Hero.h"
#include "game/Components/HealthComponent.h"
#include "game/Data/HeroLevelData.h"
#include "game/Data/LevelData.h"
#include "game/Enemy/AEnemy.h"
#include "game/Weapon/AWeapon.h"

namespace {

// Loads the shipped battle files and checks them against the rules the game code depends on. Enemy
// and hero templates are found by listing their folders, and each is instantiated in a new world
// and inspected for its components and clips; levels are loaded by number. An error log is
// captured around each file, so a load that succeeds but logs an error still fails. File counts
// are fixed, so adding or removing a template means changing the tests too.
std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(eng::Content::FileOf(folder)))
        if (e.path().extension() == ".json") files.push_back(folder + "/" + e.path().filename().string());
    // Directory iteration order is unspecified; sorting makes the files run in the same order
    // everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

// True if at least one OnAttack event lies strictly inside the clip; an event at time 0 or exactly
// at the end does not count.
bool StrikesOnItsHitFrame(const eng::AnimationClip& clip) {
    for (const eng::AnimationEvent& e : clip.events)
        if (e.method == "OnAttack" && e.time > 0 && e.time < clip.length) return true;
    return false;
}

// Instantiates one template with physics installed beforehand. The object stays null when the
// prefab fails to load, so callers check it before use.
struct Built {
    eng::World world;
    eng::GameObject* object = nullptr;
    explicit Built(const std::string& path) {
        eng::InstallPhysics(world);
        std::shared_ptr<eng::Prefab> prefab = eng::Assets::LoadPrefab(path);
        if (prefab) object = eng::SceneLoader::Instantiate(*prefab);
    }
};

}  // namespace

TEST(BattleContent, EveryEnemyTemplateBuildsItsFamilyWithEveryPart) {
    std::vector<std::string> files = TemplatesIn("templates/enemies");
    ASSERT_EQ(files.size(), 11u);
    std::set<EnemyType> kinds;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // Declared before the template is built so that errors logged during loading are caught.
        eng::LogCapture log;
        Built built(file);
        ASSERT_NE(built.object, nullptr);
        AEnemy* enemy = built.object->GetComponent<AEnemy>();
        ASSERT_NE(enemy, nullptr);
        // The insert reports false for a kind already seen, so two files sharing a kind fail here,
        // at the second file.
        EXPECT_TRUE(kinds.insert(enemy->Type()).second) << "two templates of one kind";
        ASSERT_NE(enemy->Health(), nullptr);
        EXPECT_GT(enemy->Health()->Max(), 0);
        ASSERT_NE(enemy->Weapon(), nullptr);
        EXPECT_NE(built.object->GetComponent<eng::Rigidbody2D>(), nullptr);
        AnimatorComponent* relay = built.object->GetComponentInChildren<AnimatorComponent>(true);
        ASSERT_NE(relay, nullptr);
        ASSERT_NE(relay->GetAnimator(), nullptr);
        auto attack = relay->Properties().AttackClip.Get();
        ASSERT_NE(attack, nullptr);
        EXPECT_TRUE(StrikesOnItsHitFrame(*attack));
        EXPECT_GE(relay->Properties().WalkClip.Get()->sprites.size(), 4u);
        EXPECT_NE(relay->Properties().DeathClip.Get(), nullptr);
        // The animator needs a state with the same name as the attack clip.
        EXPECT_TRUE(relay->GetAnimator()->HasState(attack->name));
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    EXPECT_EQ(kinds.size(), 11u);
}

TEST(BattleContent, EveryHeroTemplateFightsAndTheLinesChain) {
    std::vector<std::string> files = TemplatesIn("templates/heroes");
    ASSERT_EQ(files.size(), 9u);
    std::map<std::string, std::shared_ptr<HeroLevelData>> levels;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        eng::LogCapture log;
        Built built(file);
        ASSERT_NE(built.object, nullptr);
        Hero* hero = built.object->GetComponent<Hero>();
        ASSERT_NE(hero, nullptr);
        // The file name must equal the hero's ID, because the data path and the line lookups below
        // are built from that ID.
        EXPECT_EQ("templates/heroes/" + hero->ID() + ".json", file);
        ASSERT_NE(hero->LevelData(), nullptr);
        EXPECT_EQ(hero->StageCount(), 5);
        ASSERT_NE(hero->GetAttackComponent(), nullptr);
        EXPECT_NE(hero->GetAttackComponent()->Weapon(), nullptr);
        AnimatorComponent* relay = built.object->GetComponentInChildren<AnimatorComponent>(true);
        ASSERT_NE(relay, nullptr);
        EXPECT_TRUE(StrikesOnItsHitFrame(*relay->Properties().AttackClip.Get()));
        EXPECT_NE(relay->Properties().IdleClip.Get(), nullptr);
        levels[hero->ID()] = eng::Assets::LoadData<HeroLevelData>("data/heroes/" + hero->ID() + ".json");
        // Compares addresses: loading the data by path must give the same object the hero refers
        // to, not an equal copy.
        EXPECT_EQ(levels[hero->ID()].get(), hero->LevelData());
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    for (const char* line : {"melee", "middle", "ranged"}) {
        SCOPED_TRACE(line);
        // Indexing the map with an absent ID adds a null entry, which the assertion below turns
        // into a failure before anything is dereferenced.
        auto first = levels[std::string(line) + "_1"], second = levels[std::string(line) + "_2"],
             third = levels[std::string(line) + "_3"];
        ASSERT_TRUE(first && second && third);
        EXPECT_EQ(first->NextLevelHeroId, std::string(line) + "_2");
        EXPECT_EQ(second->NextLevelHeroId, std::string(line) + "_3");
        EXPECT_TRUE(third->NextLevelHeroId.empty());
        EXPECT_EQ(second->prevLevelData.Get(), first);
        EXPECT_EQ(third->prevLevelData.Get(), second);
        EXPECT_GT(first->Price, 0);
        // Promoted heroes are worth what was paid for the whole line.
        EXPECT_EQ(second->GetValue(0), first->GetValue(99) + first->NextLevelPrice);
    }
}

TEST(BattleContent, TwentyLevelsOfThreeToEightSoundWavesWithAQueenEveryFifth) {
    int previousCoins = 0;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        eng::LogCapture log;
        auto level = eng::Assets::LoadData<LevelData>("data/levels/level_" + std::to_string(n) + ".json");
        ASSERT_NE(level, nullptr);
        // Starting coins may stay level or rise from one level to the next, but not fall.
        EXPECT_GE(level->StartCoins, previousCoins);
        previousCoins = level->StartCoins;
        auto waves = level->Waves();
        // Each authored wave entry must yield a wave; a shorter list would mean some were dropped.
        EXPECT_EQ(waves.size(), level->WavesProperties.size());
        EXPECT_GE(waves.size(), 3u);
        EXPECT_LE(waves.size(), 8u);
        bool queen = false;
        for (const auto& wave : waves) {
            EXPECT_TRUE(wave->Problems().empty());
            for (const EnemyWaveProperties& e : wave->Enemies)
                queen = queen || e.Enemy == EnemyType::BugQueen || e.Enemy == EnemyType::MossQueen;
        }
        // Checked both ways: levels 5, 10, 15 and 20 need a queen in at least one wave, and the
        // other levels must have none.
        EXPECT_EQ(queen, n % 5 == 0);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}
