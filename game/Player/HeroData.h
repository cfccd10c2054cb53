// The hero standing on a tower, as the profile keeps it.
#pragma once
#include <string>

class HeroData {
public:
    HeroData(std::string id, int stage);

    std::string id;  // hero id such as "melee_1"
    int stage;       // upgrade stage, from 0
};
