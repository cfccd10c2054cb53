// Authored curves: Hermite segments between keys, held values outside the keys, and reading
// {"keys": [...]} from content with errors that name the field.
#include <gtest/gtest.h>

#include "engine/anim/Curve.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// A component that exists only here, so that curves can be read through the same Visit path as any
// authored component. It covers both a single curve and a list of curves.
struct CurveHolder : Component {
    Curve curve;
    std::vector<Curve> curves;
    void Visit(Fields& f) override {
        f.Field("curve", curve);
        f.Field("curves", curves);
    }
};
// Lets scene JSON make the component from "type": "CurveHolder"; the two tests that load scenes
// depend on it.
SWARM_COMPONENT(CurveHolder);

TEST(Curve, HermiteSegmentsFollowTheTangents) {
    struct Case {
        const char* name;
        Curve curve;
        float time;
        float expected;
    };
    // Keys are {time, value, in tangent, out tangent}. At the middle of a segment each end value
    // weighs 0.5, and the tangents weigh +0.125 and -0.125 times the segment's length. The bump
    // gives 0.125 * 3 + 0.125 * 3 = 0.75, and over a length of 2 a slope of 1.5 gives the same.
    // With flat tangents a quarter of the way gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const Case cases[] = {
        {"flat tangents ease in and out", Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 0.15625f},
        {"flat tangents meet at the middle", Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.5f, 0.5f},
        {"matching slopes give a line", Curve::Linear(0, 0, 2, 1), 0.5f, 0.25f},
        {"opposite slopes make a bump", Curve({{0, 0, 0, 3}, {1, 0, -3, 0}}), 0.5f, 0.75f},
        {"the tangent scales with the segment's length", Curve({{0, 0, 0, 1.5f}, {2, 0, -1.5f, 0}}), 1.0f, 0.75f},
        {"the second segment of three keys", Curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}}), 1.5f, 2.0f},
        {"keys authored out of order are sorted", Curve({{1, 1, 1, 1}, {0, 0, 1, 1}}), 0.4f, 0.4f},
        {"a key shared by two times is a step", Curve({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}}),
         1.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// The steep tangents of 5 would show at once if the curve ran on past its keys.
TEST(Curve, HoldsItsEndValuesOutsideTheKeys) {
    Curve curve({{0.2f, 0.1f, 5, 5}, {0.8f, 0.9f, 5, 5}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-3), 0.1f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 0.1f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 0.9f);
    EXPECT_FLOAT_EQ(curve.Evaluate(42), 0.9f);
    // NaN is neither below the first key nor above the last, so plain range checks miss it; the
    // curve must still give its first value.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 0.1f);
    EXPECT_FLOAT_EQ(Curve::Constant(0.7f).Evaluate(-1), 0.7f);
    EXPECT_FLOAT_EQ(Curve::Constant(0.7f).Evaluate(9), 0.7f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0.0f);
}

// Keys may have four numbers or just time and value, and an empty key list is a valid curve, not
// an error.
TEST(Curve, ReadsAuthoredKeys) {
    World w;
    LogCapture capture;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(w, Json::parse(R"({"objects": [{"name": "A", "components": [
        {"type": "CurveHolder", "curve": {"keys": [[0, 0, 0, 2], [1, 1, 0, 0]]},
         "curves": [{"keys": [[0, 0], [1, 1]]}, {"keys": []}]}]}]})"),
                                           "curves.json"));
    EXPECT_TRUE(capture.Errors().empty());
    auto* h = w.Find("A")->GetComponent<CurveHolder>();
    ASSERT_EQ(h->curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(h->curve.Keys()[0].outTangent, 2);
    EXPECT_NEAR(h->curve.Evaluate(0.5f), 0.75f, 1e-6f);  // 0.5 of flat-tangent ease plus 2 * 0.125
    ASSERT_EQ(h->curves.size(), 2u);
    EXPECT_FLOAT_EQ(h->curves[0].Evaluate(0.5f), 0.5f);
    EXPECT_TRUE(h->curves[1].Empty());
}

// Each case is the raw JSON of the curve field, pasted into a scene.
TEST(Curve, BrokenCurvesAreNamed) {
    struct Case {
        const char* curve;
        const char* expected;
    };
    const Case cases[] = {
        {R"([[0, 0], [1, 1]])", "curves.json: A CurveHolder.curve: expected a curve"},
        {R"({"keys": [[0, 0, 1], [1, 1]]})", "curves.json: A CurveHolder.curve: key 0: expected [t, v] or"},
        {R"({"keys": [[0, "up"]]})", "curves.json: A CurveHolder.curve: key 0: expected [t, v] or"},
        {R"({"keys": {"0": 1}})", "curves.json: A CurveHolder.curve: expected \"keys\" as an array"},
        {R"({"keys": [], "wrap": true})", "curves.json: A CurveHolder.curve: unknown curve field \"wrap\""},
    };
    for (const Case& c : cases) {
        World w;
        // A new capture for each case, so Errors()[0] belongs to this curve.
        LogCapture capture;
        std::string scene =
            std::string(R"({"objects": [{"name": "A", "components": [{"type": "CurveHolder", "curve": )") +
                            c.curve + "}]}]}";
        // The result is not checked: what counts is the message and that the object survives.
        SceneLoader::LoadSceneJson(w, Json::parse(scene), "curves.json");
        ASSERT_FALSE(capture.Errors().empty()) << c.curve;
        EXPECT_NE(capture.Errors()[0].find(c.expected), std::string::npos) << capture.Errors()[0];
        EXPECT_NE(w.Find("A"), nullptr) << "the object is still made";
    }
}

}  // namespace
