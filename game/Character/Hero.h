// The component on every hero template: the hero's id and level data, its saved record (made by
// Init), its weapon driver, and the answers the tower and its upgrade button need: the tower
// health of the current stage, the price of the next step, the last stage and the last level.
#pragma once
#include <memory>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Data/HeroLevelData.h"

namespace eng {
class SortingGroup;
}
class AttackComponent;
class HeroData;

class Hero : public eng::Component {
public:
    void Visit(eng::Fields& f) override;

    // A new saved record {ID, stage} and the weapon on that stage's numbers; stage is clamped
    // into the level's stages.
    void Init(int stage);
    // Ends the weapon driver and destroys the hero's object (promotion).
    void DeInit();
    // One stage up in the saved record; below stage n the weapon takes the new stage's numbers.
    void Upgrade();

    bool IsMaxStage(int next) const;
    bool IsMaxLevel() const;
    int GetHealth() const;
    // Price of the stage `next` above the current one, or -1 past the last stage.
    int GetStagePrice(int next) const;
    int GetNextLevelPrice() const;
    std::string GetNextLevelHeroId() const;
    void SetOrderLayerAsFirst();
    void SetOrderLayerAsNormal();

    // Code and tests may give a hero its level without a file.
    void SetLevelData(std::shared_ptr<HeroLevelData> level) { levelData.Set(std::move(level)); }
    void SetID(std::string value) { id = std::move(value); }

    AttackComponent* GetAttackComponent() const { return attackComponent.Get(); }
    HeroLevelData* LevelData() const { return levelData.Get().get(); }
    const std::string& ID() const { return id; }
    int Level() const { return LevelData() ? LevelData()->Level : 0; }
    const std::shared_ptr<HeroData>& Data() const { return data; }
    int StageCount() const { return LevelData() ? static_cast<int>(LevelData()->Properties.size()) : 0; }

private:
    eng::Ref<AttackComponent> attackComponent;
    eng::AssetRef<HeroLevelData> levelData;
    std::string id;
    eng::Ref<eng::SortingGroup> sortingGroup;
    std::shared_ptr<HeroData> data;
};
