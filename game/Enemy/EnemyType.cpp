/*
 * Turns an enemy kind into text by searching the enum's name table.
 */
#include "game/Enemy/EnemyType.h"

std::string EnemyTypeName(EnemyType type) {
    for (auto& [value, text] : eng::EnumNames<EnemyType>::names)
        if (value == type) return text;
    return std::to_string(static_cast<int>(type));
}
