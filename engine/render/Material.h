// The named float parameters a sprite is drawn with. Each SpriteRenderer holds its own, so a
// change reaches that sprite only. "_BlinkStrength" (0 as drawn .. 1 solid white) is the one the
// device acts on; other names are kept for game code to read back.
// Authored as an object of numbers: "material": {"_BlinkStrength": 0}.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"

namespace eng {

class Material {
public:
    static constexpr const char* kBlinkStrength = "_BlinkStrength";

    void SetFloat(const std::string& name, float value);
    // 0 for a parameter never set.
    float GetFloat(const std::string& name) const;
    bool HasFloat(const std::string& name) const;

    static void ReadField(Fields& f, const Json& j, Material& m);

private:
    std::vector<std::pair<std::string, float>> floats;  // few names: a flat list
};

}  // namespace eng
