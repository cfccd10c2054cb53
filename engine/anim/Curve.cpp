/*
 * Builds curves from keys, reads them from JSON and evaluates them. Constructing from a key list
 * sorts it, and the factories and ReadField both take that path, so Evaluate can search by halves
 * without checking the order. ReadField gathers the keys in a local list and assigns the curve
 * last, so a malformed key leaves the previous curve untouched.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <string>

namespace eng {

Curve::Curve(std::vector<CurveKey> k) : keys(std::move(k)) { Sort(); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal tangents at both ends turn the cubic into a straight line: from (0, 0) to (2, 1) the
    // slope is 0.5. Equal times get slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

void Curve::Sort() {
    // Stable, so keys at the same time keep their authored order. Between other keys, such a pair
    // makes a jump from the first value to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (!(time > keys.front().time)) return keys.front().value;  // also NaN
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; keys before it cannot be later than `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    // The tests above leave a time strictly between the first and last key, so both neighbours
    // exist.
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For
    // (0, 0) to (2, 1) with slopes 0.5, time 1 gives 0.125 + 0.5 - 0.125 = 0.5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void Curve::ReadField(Fields& f, const Json& j, Curve& curve) {
    if (!j.is_object() || !j.contains("keys")) return f.Error("expected a curve {\"keys\": [[t, v, in, out], ...]}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "keys") f.Error("unknown curve field \"" + it.key() + "\"");
    const Json& list = j["keys"];
    if (!list.is_array()) return f.Error("expected \"keys\" as an array of [t, v, in, out]");
    std::vector<CurveKey> keys;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& k = list[i];
        bool numbers = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                       std::all_of(k.begin(), k.end(), [](const Json& x) { return x.is_number(); });
        if (!numbers) return f.Error("key " + std::to_string(i) + ": expected [t, v] or [t, v, in, out]");
        CurveKey key{k[0].get<float>(), k[1].get<float>()};
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        keys.push_back(key);
    }
    curve = Curve(std::move(keys));
}

}  // namespace eng
