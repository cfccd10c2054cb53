// Templates built once and copied per instance, and templates placed inside scenes and other
// templates with field overrides: what each instance holds, and the errors a bad override gets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Writes a handful of template files into a temporary directory, makes it the content root, and
// checks what comes out when they are instantiated or placed in scenes. PlacedProbe carries a
// field of each kind that an override or a copy could get wrong, including a list of PlacedEntry
// with references inside. The templates nest: a panel places the button twice and overrides a
// field of one of them, and scenes then override through the panel. The error tests compare exact
// messages and check that the rest of the scene still loads.
struct PlacedEntry {
    Ref<GameObject> who;
    int n = 0;
    void Visit(Fields& f) {
        f.Field("who", who);
        f.Field("n", n);
    }
};

// The initial values help tell sources apart: a size of 10 means neither a template nor an
// override has set it. hits is not visited, so it counts only the calls made to Hit on this one
// instance.
struct PlacedProbe : Component {
    std::string text;
    int size = 10;
    Ref<GameObject> target;
    std::vector<PlacedEntry> entries;
    AssetRef<Prefab> icon;
    Event<> onPress;
    int hits = 0;
    void Visit(Fields& f) override {
        f.Field("text", text);
        f.Field("size", size);
        f.Field("target", target);
        f.Field("entries", entries);
        f.Field("icon", icon);
        f.Field("onPress", onPress);
        f.Method("Hit", [this] { ++hits; });
    }
};
SWARM_COMPONENT(PlacedProbe);

class TemplatePlacement : public ::testing::Test {
protected:
    // The files are written before the content root is switched to their directory, and the
    // previous root is kept for TearDown.
    void SetUp() override {
        Write("templates/icon.json", R"({"name": "Icon"})");
        // Inside the template, paths start at its own root name, "Button". They must still lead to
        // the right Label after a placement gives the root another name.
        Write("templates/button.json", R"({"name": "Button", "components": [{"type": "PlacedProbe", "text": "button",
            "target": "Button/Label", "entries": [{"who": "Button/Label", "n": 1}], "icon": "templates/icon.json",
            "onPress": [{"target": "Button/Label", "method": "Hit"}]}],
            "children": [{"name": "Label", "components": [{"type": "PlacedProbe", "text": "label"}]}]})");
        // Places the button twice. Ok changes a field on the button's child, while Cancel uses a
        // placement member, so both ways of altering a copy are present one level down.
        Write("templates/panel.json", R"({"name": "Panel", "children": [
            {"template": "templates/button.json", "name": "Ok", "overrides": {"Label:PlacedProbe.text": "ok"}},
            {"template": "templates/button.json", "name": "Cancel", "active": false}]})");
        // A template whose child is itself. That child has no name, so its template path stands in
        // for one in the expected error.
        Write("templates/loop.json", R"({"name": "Loop", "children": [{"template": "templates/loop.json"}]})");
        previousRoot = Content::Root();
        Content::SetRoot(dir.string());
    }
    // The root is process-wide, so it is put back before the directory it points to is deleted.
    void TearDown() override {
        Content::SetRoot(previousRoot);
        std::filesystem::remove_all(dir);
    }
    // Creates missing parent directories first, since ofstream does not. The stream closes at the
    // end of the statement, so the file is complete when Write returns.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << text;
    }
    // Dereferences without a check: the path must name an object that exists and has a
    // PlacedProbe.
    PlacedProbe& Probe(const char* path) { return *world.Find(path)->GetComponent<PlacedProbe>(); }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("swarm-placement-" + std::to_string(getpid()));
    std::string previousRoot;
    World world;
};

TEST_F(TemplatePlacement, InstancesAreIndependentCopiesOfOnePrototype) {
    std::shared_ptr<Prefab> prefab = Assets::LoadPrefab("templates/button.json");
    ASSERT_NE(prefab, nullptr);
    // Built once: a later change to the files does not reach instances.
    std::filesystem::remove(dir / "templates/icon.json");
    // Capture starts after the icon file is gone, so an attempt to read it again while
    // instantiating would show up as an error.
    LogCapture capture;
    GameObject* a = SceneLoader::Instantiate(*prefab);
    GameObject* b = SceneLoader::Instantiate(*prefab, Vec3(3, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    auto& pa = *a->GetComponent<PlacedProbe>();
    auto& pb = *b->GetComponent<PlacedProbe>();
    // Changes a's list and text after both copies exist; b must still have its one entry and the
    // text "button".
    pa.entries.push_back({});
    pa.text = "changed";
    EXPECT_EQ(pb.entries.size(), 1u);
    EXPECT_EQ(pb.text, "button");
    EXPECT_EQ(pb.icon.Path(), "templates/icon.json");
    EXPECT_EQ(b->GetTransform().Position(), Vec3(3, 0, 0));
    // References and bindings point inside their own instance.
    GameObject* labelB = b->GetTransform().Find("Label") ? &b->GetTransform().Find("Label")->GetGameObject() : nullptr;
    // Label is looked up through b's own transform because both instances have the same names, so
    // a path from the world could not tell them apart.
    EXPECT_EQ(pb.target.Get(), labelB);
    EXPECT_EQ(pb.entries[0].who.Get(), labelB);
    pb.onPress.Invoke();
    EXPECT_EQ(labelB->GetComponent<PlacedProbe>()->hits, 1);
    EXPECT_EQ(a->GetTransform().Find("Label")->GetGameObject().GetComponent<PlacedProbe>()->hits, 0);
}

TEST_F(TemplatePlacement, OverridesReachRootChildrenReferencesAndNestedPlacements) {
    LogCapture capture;
    // Hud's target lies inside a placement that comes later in the list, so it can resolve only
    // after Main and its nested buttons are built. In an override key, the part before the colon
    // is a path below the placed root, and a key without a colon means the root itself.
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [
        {"name": "Hud", "components": [{"type": "PlacedProbe", "target": "Main/Ok/Label"}]},
        {"template": "templates/button.json", "name": "Solo", "overrides": {"PlacedProbe.text": "solo",
            "PlacedProbe.onPress": [{"target": "Hud", "method": "Hit"}]}},
        {"template": "templates/panel.json", "name": "Main", "position": [1, 2], "overrides": {
            "Ok/Label:PlacedProbe.size": 30, "Ok:PlacedProbe.text": "scene-ok", "Ok/Label:PlacedProbe.text": "outer",
            "Cancel:PlacedProbe.target": "Hud"}}]})"), "scene.json"));
    // Lists all errors and carries on, which tells more than stopping at the first.
    for (auto& e : capture.Errors()) ADD_FAILURE() << e;

    EXPECT_EQ(Probe("Solo").text, "solo");                      // root field
    EXPECT_EQ(Probe("Solo/Label").text, "label");
    Probe("Solo").onPress.Invoke();                             // a binding into the placing scene
    EXPECT_EQ(Probe("Hud").hits, 1);
    // The override replaces the template's list of bindings and does not add to it; otherwise
    // Label would have been hit as well.
    EXPECT_EQ(Probe("Solo/Label").hits, 0);

    EXPECT_EQ(world.Find("Main")->GetTransform().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(Probe("Main/Ok").text, "scene-ok");               // a nested placement's root
    // Three values compete here: the button says "label", the panel "ok" and the scene "outer".
    // The placement furthest out must be applied last.
    EXPECT_EQ(Probe("Main/Ok/Label").text, "outer");            // the outer override wins
    EXPECT_EQ(Probe("Main/Ok/Label").size, 30);                 // reaching through two placements
    EXPECT_EQ(Probe("Main/Cancel/Label").text, "label");        // the template's own value
    EXPECT_FALSE(world.Find("Main/Cancel")->ActiveSelf());      // placement member of the panel
    // The button file says "Button/Label", but the root is now called Ok and sits under Main, so
    // the template's own paths are read within the placed copy.
    EXPECT_EQ(Probe("Main/Ok").target.Get(), world.Find("Main/Ok/Label"));  // the template's own reference
    // "Hud" exists only in the scene, so the value of an override is looked up from the scene that
    // wrote it, not inside the template.
    EXPECT_EQ(Probe("Main/Cancel").target.Get(), world.Find("Hud"));        // an overriding reference
    EXPECT_EQ(Probe("Hud").target.Get(), world.Find("Main/Ok/Label"));      // into a placed template
}

TEST_F(TemplatePlacement, BadPlacementsAreErrorsNamingFileAndOverride) {
    struct Case {
        const char* placement;
        const char* expected;
    };
    // The expected text quotes the override key as written, followed by the reason. A misspelt
    // field, a wrong value type, a missing child, a missing component and a malformed key each get
    // a reason of their own.
    const Case cases[] = {
        {R"("overrides": {"PlacedProbe.txet": 1})", R"(scene.json: B overrides "PlacedProbe.txet": PlacedProbe has no field "txet")"},
        {R"("overrides": {"PlacedProbe.size": "big"})", R"(scene.json: B overrides "PlacedProbe.size": expected a whole number)"},
        {R"("overrides": {"Nope:PlacedProbe.text": "x"})", R"(scene.json: B overrides "Nope:PlacedProbe.text": no object "Nope" in "templates/button.json")"},
        {R"("overrides": {"Label:Speaker.text": "x"})", R"(scene.json: B overrides "Label:Speaker.text": no component "Speaker" there)"},
        {R"("overrides": {"text": "x"})", R"(scene.json: B overrides "text": expected "[Child/Path:]Component.field")"},
        {R"("overrides": {"PlacedProbe.target": "Nobody"})", R"(scene.json: B overrides "PlacedProbe.target": no object at "Nobody")"},
        {R"("overrides": [])", R"(scene.json: B: "overrides" must be an object of "[Child/Path:]Component.field": value)"},
        {R"("children": [])", R"(scene.json: B: unknown placement member "children")"},
        {R"("layer": 99)", R"(scene.json: B: layer must be 0 to 31)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        World w;
        LogCapture capture;
        // Each case supplies the last member of the placement of B, so the template path and the
        // name are valid and only that member is wrong.
        std::string text = std::string(R"({"objects": [{"name": "Hud"}, {"template": "templates/button.json", "name": "B", )") +
                           c.placement + "}]}";
        EXPECT_TRUE(SceneLoader::LoadSceneJson(w, Json::parse(text), "scene.json"));
        ASSERT_EQ(capture.Errors().size(), 1u) << capture.Errors()[1];
        EXPECT_EQ(capture.Errors()[0], c.expected);
        EXPECT_NE(w.Find("B/Label"), nullptr);  // the rest still loads
    }
    // In these cases the template itself cannot be used: no such file, a path that is not a
    // string, and a template that contains itself. The last error names the template file and not
    // the scene, since the loop is written there.
    const Case unplaceable[] = {
        {R"({"template": "templates/none.json", "name": "B"})", "scene.json: B: cannot place \"templates/none.json\""},
        {R"({"template": 5, "name": "B"})", "scene.json: B: \"template\" must be a content path"},
        {R"({"template": "templates/loop.json", "name": "B"})", "templates/loop.json: Loop/templates/loop.json: \"templates/loop.json\" places itself"},
    };
    for (const Case& c : unplaceable) {
        SCOPED_TRACE(c.placement);
        World w;
        LogCapture capture;
        EXPECT_TRUE(SceneLoader::LoadSceneJson(w, Json::parse(std::string(R"({"objects": [{"name": "Hud"}, )") + c.placement + "]}"),
                                               "scene.json"));
        ASSERT_FALSE(capture.Errors().empty());
        // The expected message may stand anywhere in the log, because one bad placement can lead
        // to more than one error.
        EXPECT_NE(std::find(capture.Errors().begin(), capture.Errors().end(), c.expected), capture.Errors().end())
            << capture.Errors()[0];
        // An object next to the bad placement has to survive it.
        EXPECT_NE(w.Find("Hud"), nullptr);
    }
}

}  // namespace
