// An authored curve: a float function of a float made of keys (time, value, in and out tangent),
// evaluated by cubic Hermite interpolation between neighbouring keys and held at the first and
// last value outside their range. Authored as
//   {"keys": [[t, v, inTangent, outTangent], ...]}   ([t, v] is a key with flat tangents)
// Keys are kept sorted by time; a curve without keys evaluates to 0.
#pragma once
#include <vector>

#include "engine/content/Fields.h"

namespace eng {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }
    float StartTime() const { return keys.empty() ? 0.0f : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    static void ReadField(Fields& f, const Json& j, Curve& curve);

private:
    void Sort();
    std::vector<CurveKey> keys;
};

}  // namespace eng
