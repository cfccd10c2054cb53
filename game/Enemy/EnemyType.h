// The enemy kinds. Their names, as text, are the bestiary ids; their values key the enemy pools.
#pragma once
#include <string>

#include "engine/content/Fields.h"

enum class EnemyType : int {
    Larva = 0,
    Crawler = 1,
    Caterpillar = 2,
    CaveCaterpillar = 3,
    MeatBug = 4,
    Scorpion = 5,
    BugQueen = 6,
    MossQueen = 7,
    ScarabMounted = 8,
    PurpleScarab = 9,
    Bat = 10,
};

SWARM_ENUM_NAMES(EnemyType, {EnemyType::Larva, "Larva"}, {EnemyType::Crawler, "Crawler"},
                 {EnemyType::Caterpillar, "Caterpillar"}, {EnemyType::CaveCaterpillar, "CaveCaterpillar"},
                 {EnemyType::MeatBug, "MeatBug"}, {EnemyType::Scorpion, "Scorpion"},
                 {EnemyType::BugQueen, "BugQueen"}, {EnemyType::MossQueen, "MossQueen"},
                 {EnemyType::ScarabMounted, "ScarabMounted"}, {EnemyType::PurpleScarab, "PurpleScarab"},
                 {EnemyType::Bat, "Bat"});

// The kind's name ("Larva", "Bat"), or its number for a value outside the list.
std::string EnemyTypeName(EnemyType type);
