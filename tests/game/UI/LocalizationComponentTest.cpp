// A localized label: it waits for the end of start-up, follows language changes unless pinned,
// writes into the widget it names, and a destroyed label is simply left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/PlayerManager.h"  // GameManager owns these; its destructor is inline
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "engine/ui/Text.h"
#include "game/UI/LocalizationComponent.h"
#include "tests/game/Manager/LocalizationFixture.h"


namespace {

using eng::Json;
using eng::World;

// Loads small JSON scenes around a GameManager and a LocalizationManager and checks which text
// reaches the label widgets. SetUp writes the translation tables before a test loads its scene;
// StartGame then loads the two managers and FinishStartUp steps frames until start-up is over.
// Where a test calls MakeLabel in that sequence decides whether the label has to wait for its text
// or gets it during loading. Later scenes go into the same world, so the labels meet the managers
// that are already there.
class LocalizationComponentTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        // A row is the entry key followed by its English, Russian and Turkish text; the
        // expectations below depend on that column order.
        WriteTable("interface", TableXml({{"play", "Play", "Играть", "Oyna"}}));
        WriteTable("dialogue", TableXml({{"hint", "Build a tower", "Постройте башню", "Kule inşa et"}}));
    }

    // The composition root and the localization service, registered, start-up still running.
    void StartGame() {
        // "Localization" in the first object is a reference by name to the second one, so renaming
        // either side alone breaks the link.
        Json scene = Json::parse(R"({"objects": [
            {"name": "Game", "components": [{"type": "GameManager", "localizationManager": "Localization"}]},
            {"name": "Localization", "components": [{"type": "LocalizationManager"}]}]})");
        ASSERT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "scene"));
        gameManager = world.Find("Game")->GetComponent<GameManager>();
        localization = world.Find("Localization")->GetComponent<LocalizationManager>();
    }
    void FinishStartUp() {
        // The limit of 600 frames turns a start-up that never ends into a failed assertion instead
        // of a hang. The loop stops right after the frame in which start-up finished.
        for (int i = 0; i < 600 && !gameManager->IsInnited(); ++i) world.StepFrames(1);
        ASSERT_TRUE(gameManager->IsInnited());
    }

    // A root object with a label widget and a LocalizationComponent with these authored fields.
    eng::Text& MakeLabel(const std::string& name, Json fields) {
        // `fields` is a copy, so adding the type leaves the caller's object alone.
        fields["type"] = "LocalizationComponent";
        // No "textComponent" is set here, so unless the caller adds one the label writes into the
        // Text on its own object.
        Json scene = {{"objects", Json::array({{{"name", name},
                                               {"components", Json::array({{{"type", "Text"}}, fields})}}})}};
        EXPECT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, name));
        // The widget is found by object name, so labels within a test need distinct names. The
        // reference is good only while that object lives.
        return *world.Find(name)->GetComponent<eng::Text>();
    }

    World world;
    GameManager* gameManager = nullptr;
    LocalizationManager* localization = nullptr;
};

TEST_F(LocalizationComponentTest, LabelMadeDuringStartUpShowsItsTextAtOnInit) {
    StartGame();
    eng::Text& label = MakeLabel("Play", {{"tableKey", "interface"}, {"entryKey", "play"}});
    world.StepFrames(1);
    // Guards the next check: an empty label proves waiting only if start-up is still running after
    // this frame.
    ASSERT_FALSE(gameManager->IsInnited());
    EXPECT_EQ(label.GetText(), "");

    FinishStartUp();
    // No extra frame is stepped after start-up ends, so the text has to arrive within the frame
    // that ends it.
    EXPECT_EQ(label.GetText(), "Play");
    EXPECT_EQ(world.Find("Play")->GetComponent<LocalizationComponent>()->Text(), "Play");
}

TEST_F(LocalizationComponentTest, LabelMadeAfterStartUpShowsItsTextAtOnce) {
    StartGame();
    FinishStartUp();
    eng::Text& label = MakeLabel("Hint", {{"tableKey", "dialogue"}, {"entryKey", "hint"}});
    // Nothing is stepped between loading and this check, so the text is written during the load
    // itself.
    EXPECT_EQ(label.GetText(), "Build a tower");

    // Enabling it again neither subscribes twice nor rewrites it.
    world.Find("Hint")->SetActive(false);
    world.Find("Hint")->SetActive(true);
    localization->SetLanguage(Language::Turkey);
    EXPECT_EQ(label.GetText(), "Kule inşa et");
}

TEST_F(LocalizationComponentTest, LanguageChangeRenewsFollowingLabelsOnly) {
    StartGame();
    FinishStartUp();
    eng::Text& following = MakeLabel("Following", {{"tableKey", "interface"}, {"entryKey", "play"}});
    eng::Text& pinned =
        MakeLabel("Pinned", {{"tableKey", "interface"}, {"entryKey", "play"}, {"language", "English"}});
    // Table names are case-sensitive: "Interface" is not "interface", so the label falls back to
    // its entry key, the lower-case "play", in whatever language.
    eng::Text& unknownTable = MakeLabel("Unknown", {{"tableKey", "Interface"}, {"entryKey", "play"}});

    localization->SetLanguage(Language::Russian);
    EXPECT_EQ(following.GetText(), "Играть");
    EXPECT_EQ(pinned.GetText(), "Play");  // renewed, in its own language
    EXPECT_EQ(unknownTable.GetText(), "play");
    OpenStore();
    // The choice is saved as the language's name, not as a number.
    EXPECT_EQ(store->GetString("language_save"), "Russian");
}

TEST_F(LocalizationComponentTest, WritesIntoTheNamedWidgetAndSkipsDestroyedLabels) {
    StartGame();
    FinishStartUp();
    // The button has no Text of its own, so the caption can get its text only through the
    // "Button/Caption" path, which points at a child declared in the same scene.
    Json scene = Json::parse(R"({"objects": [{"name": "Button", "components": [
        {"type": "LocalizationComponent", "textComponent": "Button/Caption", "tableKey": "interface", "entryKey": "play"}],
        "children": [{"name": "Caption", "components": [{"type": "Text"}]}]}]})");
    ASSERT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "button"));
    eng::Text& caption = *world.Find("Button/Caption")->GetComponent<eng::Text>();
    EXPECT_EQ(caption.GetText(), "Play");

    MakeLabel("Gone", {{"tableKey", "interface"}, {"entryKey", "play"}});
    world.Destroy(*world.Find("Gone"));
    world.StepFrames(1);
    // Capturing starts only now, so the check below covers just the messages raised by the
    // language change.
    eng::LogCapture capture;
    localization->SetLanguage(Language::Turkey);
    EXPECT_EQ(caption.GetText(), "Oyna");
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(LocalizationComponentTest, LabelWithoutAWidgetIsReportedOnce) {
    StartGame();
    FinishStartUp();
    // Opened before the load so that it spans both the first fill and the language change; one
    // error in total means the second attempt stays silent.
    eng::LogCapture capture;
    Json scene = Json::parse(R"({"objects": [{"name": "Bare", "components": [
        {"type": "LocalizationComponent", "tableKey": "interface", "entryKey": "play"}]}]})");
    ASSERT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "bare"));
    localization->SetLanguage(Language::Russian);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Bare has no text widget for \"interface/play\""), std::string::npos);
    // The component resolves and keeps its translation even with no widget to show it in, and
    // still renews it on a language change.
    EXPECT_EQ(world.Find("Bare")->GetComponent<LocalizationComponent>()->Text(), "Играть");
}

TEST_F(LocalizationComponentTest, UnresolvedLocalizationServiceIsNamedAndTheLabelStaysAsAuthored) {
    eng::LogCapture capture;
    Json scene = Json::parse(R"({"objects": [
        {"name": "Game", "components": [{"type": "GameManager", "localizationManager": "Nowhere"}]}]})");
    eng::SceneLoader::LoadSceneJson(world, scene, "scene");  // the reference error is the loader's
    gameManager = world.Find("Game")->GetComponent<GameManager>();
    // Start-up has to reach its end even though the localization reference leads nowhere.
    FinishStartUp();
    eng::Text& label = MakeLabel("Play", {{"tableKey", "interface"}, {"entryKey", "play"}});
    world.StepFrames(1);
    EXPECT_EQ(label.GetText(), "");
    std::vector<std::string> errors = capture.Errors();
    // The loader's own error is in this list too, so the test counts the exact message instead of
    // the list's size.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "There is no 'LocalizationManager' service"), 1);
}

}  // namespace
