// Where something sits inside a box: text in its rect, children in a layout group.
#pragma once
#include "engine/content/Fields.h"
#include "engine/render/TextCache.h"

namespace eng {

enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(Alignment a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 bottom, 0.5 middle, 1 top (interface space is y up).
inline float VerticalFraction(Alignment a) { return 1.0f - static_cast<int>(a) / 3 * 0.5f; }
inline HAlign ToHAlign(Alignment a) { return static_cast<HAlign>(static_cast<int>(a) % 3); }
inline VAlign ToVAlign(Alignment a) { return static_cast<VAlign>(static_cast<int>(a) / 3); }

}  // namespace eng

SWARM_ENUM_NAMES(eng::Alignment, {eng::Alignment::UpperLeft, "UpperLeft"}, {eng::Alignment::UpperCenter, "UpperCenter"},
                 {eng::Alignment::UpperRight, "UpperRight"}, {eng::Alignment::MiddleLeft, "MiddleLeft"},
                 {eng::Alignment::MiddleCenter, "MiddleCenter"}, {eng::Alignment::MiddleRight, "MiddleRight"},
                 {eng::Alignment::LowerLeft, "LowerLeft"}, {eng::Alignment::LowerCenter, "LowerCenter"},
                 {eng::Alignment::LowerRight, "LowerRight"});
