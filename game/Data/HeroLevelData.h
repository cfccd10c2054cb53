// Authored data of one hero level: the buying price, the stages (upgrade price, tower health and
// weapon numbers each) and, for all but the last level of a line, the promotion's hero id and
// price. The levels of a line chain backwards through prevLevelData for the hero's gold value.
#pragma once
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/DataRegistry.h"
#include "game/Weapon/WeaponProperties.h"

struct HeroLevelProperties {
    int Stage = 0;  // a label for the author; no code reads it
    int Price = 0;
    int Health = 0;
    WeaponProperties WeaponProps;
    void Visit(eng::Fields& f);
};

class HeroLevelData : public eng::DataAsset {
public:
    void Visit(eng::Fields& f) override;

    // Price of this level plus every stage reached, plus the whole value and promotion price of
    // every earlier level of the line.
    int GetValue(int stage) const;

    int Level = 0;
    int Price = 0;
    int NextLevelPrice = 0;
    std::string NextLevelHeroId;
    std::vector<HeroLevelProperties> Properties;
    eng::AssetRef<HeroLevelData> prevLevelData;

private:
    int GetValue(int stage, int depth) const;
};
