// Loading authored JSON: fields through the visitor, references by path, authored bindings,
// and the errors a broken file gets (each naming the file and the field).
#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

enum class Mood { Calm, Angry };
}  // namespace
SWARM_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"});
namespace {

struct Speaker : Component {
    int count = 3;
    float speed = 1.5f;
    std::string line;
    Mood mood = Mood::Calm;
    std::vector<Vec2> points;
    Ref<Transform> target;
    Ref<Speaker> friendSpeaker;
    std::vector<Ref<GameObject>> crowd;
    Event<> onSpeak;
    int heard = 0;
    std::string lastArg;
    void Visit(Fields& f) override {
        f.Field("count", count);
        f.Field("speed", speed);
        f.Field("line", line);
        f.Field("mood", mood);
        f.Field("points", points);
        f.Field("target", target);
        f.Field("friend", friendSpeaker);
        f.Field("crowd", crowd);
        f.Field("onSpeak", onSpeak);
        f.Method("Hear", [this] { ++heard; });
        f.Method("Say", [this](const Json& arg) { lastArg = arg.get<std::string>(); });
    }
};
SWARM_COMPONENT(Speaker);

Json Scene(const char* text) { return Json::parse(text); }

TEST(SceneLoader, FieldsReferencesAndBindings) {
    World w;
    LogCapture capture;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(w, Scene(R"({"objects": [
        {"name": "A", "position": [1, 2], "components": [{"type": "Speaker", "count": 7, "mood": "Angry",
          "points": [[0, 1], [2, 3]], "target": "B/Child", "friend": "B", "crowd": ["B", "B/Child"],
          "onSpeak": [{"target": "B", "method": "Hear"}, {"target": "B", "method": "Say", "arg": "hi"}]}]},
        {"name": "B", "components": [{"type": "Speaker"}], "children": [{"name": "Child"}]}
    ]})"), "test.json"));
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    auto* a = w.Find("A")->GetComponent<Speaker>();
    auto* b = w.Find("B")->GetComponent<Speaker>();
    EXPECT_EQ(a->count, 7);
    EXPECT_EQ(a->speed, 1.5f);
    EXPECT_EQ(a->mood, Mood::Angry);
    EXPECT_EQ(a->points.size(), 2u);
    EXPECT_EQ(a->target.Get(), &w.Find("B/Child")->GetTransform());
    EXPECT_EQ(a->friendSpeaker.Get(), b);
    ASSERT_EQ(a->crowd.size(), 2u);
    EXPECT_EQ(a->crowd[1].Get(), w.Find("B/Child"));
    EXPECT_EQ(w.Find("A")->GetTransform().Position(), Vec3(1, 2, 0));
    a->onSpeak.Invoke();
    EXPECT_EQ(b->heard, 1);
    EXPECT_EQ(b->lastArg, "hi");
}

TEST(SceneLoader, BrokenContentNamesFileAndFieldAndGoesOn) {
    struct Case {
        const char* component;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"type": "Speaker", "cuont": 1})", "test.json: A Speaker: unknown field \"cuont\""},
        {R"({"type": "Speaker", "count": "many"})", "test.json: A Speaker.count: expected a whole number"},
        {R"({"type": "Speaker", "mood": "Sleepy"})", "test.json: A Speaker.mood: unknown value \"Sleepy\""},
        {R"({"type": "Speaker", "friend": "Nobody"})", "test.json: A Speaker.friend: no object at \"Nobody\""},
        {R"({"type": "Speaker", "onSpeak": [{"target": "A", "method": "Shout"}]})",
         "test.json: A Speaker.onSpeak: \"A\" has no method \"Shout\""},
        {R"({"type": "Nope"})", "test.json: A: unknown component type \"Nope\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        World w;
        LogCapture capture;
        std::string text = std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}";
        EXPECT_TRUE(SceneLoader::LoadSceneJson(w, Json::parse(text), "test.json"));
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_EQ(capture.Errors()[0], c.expected);
        ASSERT_NE(w.Find("A"), nullptr);  // the rest still loads
    }
}

TEST(SceneLoader, ValidatorFindsNothingWrongInTheShippedContent) {
    auto problems = ValidateContent(Content::Root());
    for (auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
