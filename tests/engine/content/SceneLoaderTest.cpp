// Loading authored JSON: fields through the visitor, references by path, authored bindings,
// and the errors a broken file gets (each naming the file and the field).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/PrototypeBuilder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Loads small scenes written inline as JSON into a fresh World and checks both what was built and
// what was logged. Speaker is the test component: its Visit ties JSON keys to members of many
// kinds, and its two methods are the targets of authored bindings. LogCapture collects the errors,
// so a test can compare exact messages after a load. The later tests feed in wrong keys, wrong
// types, extreme nesting and unreadable files, and the last one runs the validator over the real
// content.
enum class Mood { Calm, Angry };
}  // namespace
// Stands between two halves of the unnamed namespace. Both halves are the same namespace within
// this file, so Mood can still be named plainly here and in Speaker below.
SWARM_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"});
namespace {

// Has one member for each kind of value under test: number, text, enum, list, reference, list of
// references and event. The initial values matter, because a key left out of the JSON must leave
// them as they are.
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
    // The string given to Field is the JSON key, and it is also the name that appears in error
    // messages, so renaming one changes the expected texts below. The key "friend" needs a
    // differently named member because friend is a C++ keyword.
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
        // Methods are offered by name for bindings to call. The lambda captures this, so a call
        // lands on the very Speaker that the binding's target path led to.
        f.Method("Hear", [this] { ++heard; });
        // This form receives the binding's "arg" as raw JSON and converts it itself;
        // get<std::string>() throws if the value is not a string.
        f.Method("Say", [this](const Json& arg) { lastArg = arg.get<std::string>(); });
    }
};
SWARM_COMPONENT(Speaker);

Json Scene(const char* text) { return Json::parse(text); }

TEST(SceneLoader, FieldsReferencesAndBindings) {
    World w;
    LogCapture capture;
    // A refers to B and B/Child before B appears in the list, so the references can only be
    // resolved once the later objects exist. B's Speaker has no fields and keeps its defaults.
    ASSERT_TRUE(SceneLoader::LoadSceneJson(w, Scene(R"({"objects": [
        {"name": "A", "position": [1, 2], "components": [{"type": "Speaker", "count": 7, "mood": "Angry",
          "points": [[0, 1], [2, 3]], "target": "B/Child", "friend": "B", "crowd": ["B", "B/Child"],
          "onSpeak": [{"target": "B", "method": "Hear"}, {"target": "B", "method": "Say", "arg": "hi"}]}]},
        {"name": "B", "components": [{"type": "Speaker"}], "children": [{"name": "Child"}]}
    ]})"), "test.json"));
    // The streamed message is evaluated only when the check fails, that is when there is a first
    // error to print.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    auto* a = w.Find("A")->GetComponent<Speaker>();
    auto* b = w.Find("B")->GetComponent<Speaker>();
    EXPECT_EQ(a->count, 7);
    // "speed" is not in the JSON, so the member's initial value has to survive the load.
    EXPECT_EQ(a->speed, 1.5f);
    EXPECT_EQ(a->mood, Mood::Angry);
    EXPECT_EQ(a->points.size(), 2u);
    // The type inside Ref decides what a path yields: "B/Child" gives a Transform here and a
    // GameObject in crowd, while "B" gives its Speaker component in friendSpeaker.
    EXPECT_EQ(a->target.Get(), &w.Find("B/Child")->GetTransform());
    EXPECT_EQ(a->friendSpeaker.Get(), b);
    ASSERT_EQ(a->crowd.size(), 2u);
    EXPECT_EQ(a->crowd[1].Get(), w.Find("B/Child"));
    // A position of two numbers leaves z at 0.
    EXPECT_EQ(w.Find("A")->GetTransform().Position(), Vec3(1, 2, 0));
    // One Invoke runs both authored bindings: Hear raises the counter on B and Say stores "hi"
    // there.
    a->onSpeak.Invoke();
    EXPECT_EQ(b->heard, 1);
    EXPECT_EQ(b->lastArg, "hi");
}

TEST(SceneLoader, BrokenContentNamesFileAndFieldAndGoesOn) {
    struct Case {
        const char* component;
        const char* expected;
    };
    // The numeric cases fail on range, not on form. 1e300 fits a double but neither an int nor a
    // float, and 18446744073709551615 fits an unsigned 64-bit integer but not an int.
    const Case cases[] = {
        {R"({"type": "Speaker", "cuont": 1})", "test.json: A Speaker: unknown field \"cuont\""},
        {R"({"type": "Speaker", "count": "many"})", "test.json: A Speaker.count: expected a whole number"},
        {R"({"type": "Speaker", "mood": "Sleepy"})", "test.json: A Speaker.mood: unknown value \"Sleepy\""},
        {R"({"type": "Speaker", "friend": "Nobody"})", "test.json: A Speaker.friend: no object at \"Nobody\""},
        {R"({"type": "Speaker", "onSpeak": [{"target": "A", "method": "Shout"}]})",
         "test.json: A Speaker.onSpeak: \"A\" has no method \"Shout\""},
        {R"({"type": "Nope"})", "test.json: A: unknown component type \"Nope\""},
        {R"({"type": 7})", "test.json: A: a component needs a \"type\""},
        {R"({"type": "Speaker", "count": 1e300})", "test.json: A Speaker.count: number out of range"},
        {R"({"type": "Speaker", "count": 18446744073709551615})", "test.json: A Speaker.count: number out of range"},
        {R"({"type": "Speaker", "speed": 1e300})", "test.json: A Speaker.speed: number out of range"},
        {R"({"type": "Speaker", "onSpeak": [{"target": "A", "method": "Hear", "component": 5}]})",
         "test.json: A Speaker.onSpeak: \"component\" must be a type name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        World w;
        LogCapture capture;
        // Wraps the component in a single object named A, which is why the expected messages name
        // A after the file.
        std::string text = std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}";
        EXPECT_TRUE(SceneLoader::LoadSceneJson(w, Json::parse(text), "test.json"));
        // Exactly one error: a broken field must not set off further messages. ASSERT also stops
        // here before Errors()[0] is read from an empty list.
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_EQ(capture.Errors()[0], c.expected);
        ASSERT_NE(w.Find("A"), nullptr);  // the rest still loads
    }
}

// Here the fault lies in the object itself, not in a component's field. The load still returns
// true, and the object is still created as a root even when its name cannot be read.
TEST(SceneLoader, ObjectMembersOfTheWrongTypeAreErrorsNotAborts) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": 5})", "test.json: \"name\" must be a string"},
        {R"({"name": ["A"], "children": [{"name": "B"}]})", "test.json: \"name\" must be a string"},
        {R"({"name": "A", "children": {"name": "B"}})", "test.json: A: \"children\" must be an array"},
        {R"({"name": "A", "components": [5]})", "test.json: A: a component needs a \"type\""},
        {R"({"name": "A", "layer": 40})", "test.json: A: layer must be 0 to 31"},
        {R"({"name": "A", "position": [1e300, 0]})", "test.json: A.position: expected [x, y] or [x, y, z]"},
    };
    for (auto [object, expected] : cases) {
        SCOPED_TRACE(object);
        std::string text = std::string(R"({"objects": [)") + object + "]}";
        World w;
        LogCapture capture;
        EXPECT_TRUE(SceneLoader::LoadSceneJson(w, Json::parse(text), "test.json"));
        ASSERT_FALSE(capture.Errors().empty());
        // Only the first message is compared, so a case may log more after it.
        EXPECT_EQ(capture.Errors()[0], expected);
        EXPECT_EQ(w.Roots().size(), 1u);
    }
}

TEST(SceneLoader, DeepNestingIsCutWithAnError) {
    // Built inside out by moves: a copy of a value this deep would itself recurse.
    Json object = {{"name", "Leaf"}};
    // Each pass wraps the object so far in a new parent named L, which ends with 10000 levels of L
    // above the leaf.
    for (int i = 0; i < 10000; ++i) {
        Json outer = {{"name", "L"}, {"children", Json::array()}};
        outer["children"].push_back(std::move(object));
        object = std::move(outer);
    }
    Json scene = {{"objects", Json::array()}};
    scene["objects"].push_back(std::move(object));
    World w;
    LogCapture capture;
    EXPECT_TRUE(SceneLoader::LoadSceneJson(w, scene, "deep.json"));
    // One error for the whole cut-off branch, not one for each level that is dropped.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("deep.json: L/L/L/"), std::string::npos);
    EXPECT_NE(capture.Errors()[0].find("objects nested deeper than 64 levels are left out"), std::string::npos);
    // The path starts with one L and the loop adds kMaxDepth - 1 more, so it names the deepest
    // object that is kept. One more "/L" must find nothing, which pins the limit from both sides.
    std::string path = "L";
    for (int i = 1; i < PrototypeBuilder::kMaxDepth; ++i) path += "/L";
    EXPECT_NE(w.Find(path), nullptr);
    EXPECT_EQ(w.Find(path + "/L"), nullptr);
}

// Unreadable files of every kind: an error naming the file, and the loader goes on.
TEST(SceneLoader, UnreadableFilesAreErrorsNamingTheFile) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    fs::path dir = fs::temp_directory_path() / ("swarm_unreadable_" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // 600 nested arrays are well-formed JSON but pass the 512-level limit, so this file is refused
    // for its depth and not for its syntax.
    std::string deep = std::string(600, '[') + std::string(600, ']');
    // 1e999 is beyond the range of a double, so parsing itself fails. The unnamed stream is
    // destroyed at the end of the statement, which writes the file out before anything reads it.
    std::ofstream(dir / "scenes" / "huge.json") << R"({"objects": [{"name": "A", "scale": [1e999, 1]}]})";
    std::ofstream(dir / "scenes" / "deep.json") << deep;
    std::ofstream(dir / "huge_template.json") << R"({"name": "A", "layer": -1e999})";
    std::ofstream(dir / "huge_data.json") << R"({"type": "Nothing", "x": 1e999})";
    std::string oldRoot = Content::Root();
    Content::SetRoot(dir.string());
    {
        // World and capture live in an inner block, so both are gone before the content root is
        // put back and the directory is deleted.
        World w;
        LogCapture capture;
        EXPECT_FALSE(SceneLoader::LoadScene(w, "scenes/huge.json"));
        EXPECT_FALSE(SceneLoader::LoadScene(w, "scenes/deep.json"));
        EXPECT_EQ(Assets::LoadPrefab("huge_template.json"), nullptr);
        EXPECT_EQ(Assets::LoadDataAny("huge_data.json", nullptr), nullptr);
        // One error for each of the four calls above, in call order; the indexes below rely on
        // that.
        ASSERT_EQ(capture.Errors().size(), 4u);
        // rfind with position 0 matches only at the start, so it tests for a prefix. What follows
        // the prefix is left open.
        EXPECT_EQ(capture.Errors()[0].rfind("scenes/huge.json: not valid JSON: ", 0), 0u) << capture.Errors()[0];
        EXPECT_EQ(capture.Errors()[1], "scenes/deep.json: nested deeper than 512 levels");
        EXPECT_EQ(capture.Errors()[2].rfind("huge_template.json: not valid JSON: ", 0), 0u) << capture.Errors()[2];
        EXPECT_EQ(capture.Errors()[3].rfind("huge_data.json: not valid JSON: ", 0), 0u) << capture.Errors()[3];

        auto problems = ValidateContent(dir.string());
        ASSERT_FALSE(problems.empty());
        // The directory holds scenes but no scenes/game.json, and that has to be the first problem
        // listed.
        EXPECT_EQ(problems[0], "scenes/game.json: the game scene is missing");
    }
    Content::SetRoot(oldRoot);
    fs::remove_all(dir);
}

TEST(SceneLoader, ValidatorFindsNothingWrongInTheShippedContent) {
    auto problems = ValidateContent(Content::Root());
    // Each problem becomes a failure of its own, so one run shows the full list.
    for (auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
