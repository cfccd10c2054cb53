// The profile record: everything the player owns. Fields are in the order of the saved JSON.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Player/TowerData.h"
#include "game/Player/UnknownMember.h"

class PlayerData {
public:
    // Empty maps and tower list, made now, with "gold" = startCoins.
    explicit PlayerData(int startCoins);

    int Level = 0;
    eng::DateTime RegistredTime;
    std::map<std::string, int> Resources;
    std::map<std::string, eng::TimeSpan> Timers;
    std::vector<std::shared_ptr<TowerData>> Towers;  // in the order they were added
    std::map<std::string, bool> Tutorials;
    std::map<std::string, bool> Bestiary;
    int MannaLevel = 0;
    // Not a saved field of its own: members of the text this version does not know.
    std::vector<UnknownMember> unknownMembers;
};
