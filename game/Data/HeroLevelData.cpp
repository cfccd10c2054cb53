/*
 * Reads hero levels and works out a hero's worth in gold by walking back through prevLevelData.
 * The public GetValue starts at depth 0; the private one calls itself once per earlier level.
 */
#include "game/Data/HeroLevelData.h"

#include <algorithm>
#include <limits>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

SWARM_DATA(HeroLevelData);

void HeroLevelProperties::Visit(eng::Fields& f) {
    f.Field("Stage", Stage);
    f.Field("Price", Price);
    f.Field("Health", Health);
    f.Field("WeaponProps", WeaponProps);
}

void HeroLevelData::Visit(eng::Fields& f) {
    f.Field("Level", Level);
    f.Field("Price", Price);
    f.Field("NextLevelPrice", NextLevelPrice);
    f.Field("NextLevelHeroId", NextLevelHeroId);
    f.Field("Properties", Properties);
    f.Field("prevLevelData", prevLevelData);
    if (f.GetMode() == eng::Fields::Mode::Load && Properties.empty()) f.Error("Properties: a hero level needs a stage");
}

int HeroLevelData::GetValue(int stage) const { return GetValue(stage, 0); }

int HeroLevelData::GetValue(int stage, int depth) const {
    long long v = Price;
    int n = static_cast<int>(Properties.size());
    // Properties[0].Price is never added. With three stages, stage 1 adds Properties[1] and stage
    // 5 is capped at index 2.
    if (stage >= 1 && n >= 2)
        for (int k = 1; k <= std::min(stage, n - 1); ++k) v += Properties[k].Price;
    // A chain that loops back on itself is cut off rather than recursing without end.
    if (depth > 32) {
        eng::Log::Error("Hero level chain is longer than 32 levels; its value stops there");
    } else if (std::shared_ptr<HeroLevelData> prev = prevLevelData.Get(); prev && prev.get() != this) {
        // The min above cuts 99 to the last index, so an earlier level counts all its stages. A
        // sum of 100 here, 80 there and a promotion of 50 give 230.
        v += static_cast<long long>(prev->GetValue(99, depth + 1)) + prev->NextLevelPrice;
    }
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
