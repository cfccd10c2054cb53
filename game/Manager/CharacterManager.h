// The hero catalogue: loads, at start-up, each authored pair of a hero template and its shop icon
// template, keeps one entry per hero id, and makes heroes by id afterwards.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "game/Manager/IService.h"

class Hero;

class CharacterManager : public eng::Component, public IService {
public:
    struct CharacterProperties {
        eng::AssetRef<eng::Prefab> PrefabReference;
        eng::AssetRef<eng::Prefab> UIPrefabReference;
        void Visit(eng::Fields& f);
    };

    // One catalogue entry. `Prefab` is the Hero read from the template, held outside any scene.
    struct LevelCharacter {
        LevelCharacter(std::shared_ptr<Hero> hero, std::shared_ptr<eng::Prefab> template_, std::shared_ptr<eng::Prefab> ui);
        std::shared_ptr<Hero> Prefab;
        std::shared_ptr<eng::Prefab> HeroTemplate;
        std::shared_ptr<eng::Prefab> UIPrefab;
        int Price = 0;
        std::string ID;
    };

    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;

    // A new copy of the hero's template, without a parent, and its Hero; null for an unknown id.
    Hero* Create(const std::string& heroId) const;
    const LevelCharacter* GetLevelCharacter(const std::string& id) const;
    const std::vector<std::shared_ptr<LevelCharacter>>& LevelCharacters() const { return levelCharacters; }

    std::vector<CharacterProperties> characterProperties;

private:
    // Refuses promotion chains that name a missing hero or come back to a hero already met.
    void CheckPromotionChains();

    std::vector<std::shared_ptr<LevelCharacter>> levelCharacters;
    std::map<std::string, std::shared_ptr<LevelCharacter>> charactersList;
};
