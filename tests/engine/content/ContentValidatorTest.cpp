// --validate's checks: every kind of file the game reads is checked and a broken one is named;
// the shipped content has no problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped content in which one file at a time is broken and then put back.
class ContentValidatorTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the tests share one copy and must each leave it as they found
    // it. Leftovers are removed first because fs::copy reports an error for files that already
    // exist.
    static void SetUpTestSuite() {
        fs::remove_all(Copy());
        fs::copy(Content::Root(), Copy(), fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { fs::remove_all(Copy()); }
    // The process id keeps parallel runs apart while giving the same path on each call within a
    // run.
    static fs::path Copy() { return fs::temp_directory_path() / ("swarm-validate-" + std::to_string(::getpid())); }

    // The problems with `relative` replaced by `text` (removed when text is null).
    std::vector<std::string> ProblemsWith(const std::string& relative, const char* text, size_t size = std::string::npos) {
        const fs::path file = Copy() / relative;
        // The original waits beside its old place under a longer name, such as coin.svg.saved, and
        // so no longer has the .svg extension.
        const fs::path saved = file.string() + ".saved";
        fs::rename(file, saved);
        // An explicit size allows text with zero bytes inside, at which strlen would stop. The
        // temporary stream is closed before the validator runs.
        if (text) std::ofstream(file, std::ios::binary) << std::string(text, size == std::string::npos ? std::strlen(text) : size);
        LogCapture quiet;
        auto problems = ContentValidator::Run(Copy().string());
        // Removing a file that isn't there is no error, so this also serves the case with null
        // text.
        fs::remove(file);
        fs::rename(saved, file);
        return problems;
    }
};

TEST_F(ContentValidatorTest, ShippedContentHasNoProblem) {
    // Adds one failure per problem, so a single run lists them all.
    for (const std::string& p : ContentValidator::Run(Content::Root())) ADD_FAILURE() << p;
}

TEST_F(ContentValidatorTest, EachBrokenFileIsNamed) {
    // This image is well formed and does declare a size, so it is the size itself that has to be
    // refused, unlike in the row before it.
    const std::string bigSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="23171" height="23171"/>)";
    struct Case {
        std::string file;
        const char* text;  // null: the file is removed
        std::string fragment;
    } cases[] = {
        {"scenes/game.json", nullptr, "scenes/game.json: the game scene is missing"},
        {"scenes/game.json", R"({"objects":[{"name":"A"}]})", "scenes/game.json: the first object has no GameManager"},
        {"localization/loading.xml", "<html><p/></html>", "has no \"row\" element (root <html>)"},
        {"localization/interface.xml", "<table><row>", "localization/interface.xml\" is not well-formed XML"},
        {"localization/dialogue.xml", "<table><row><en>x</en></row></table>", "has no Key"},
        {"sprites/ui/coin.svg", "not an image", "sprites/ui/coin.svg: declares no size"},
        {"sprites/ui/coin.svg", bigSvg.c_str(), "sprites/ui/coin.svg: declares 23171"},
        {"audio/ui_click_button.wav", "RIFF....WAVEjunk", "ui_click_button.wav"},
        {"physics.json", R"({"gravity":[0,1e999]})", "physics.json"},
        {"render.json", "{garbled", "render.json"},
        {"render.json", R"({"sortingLayer":["Default"]})", "render.json"},
        {"audio/mixer.json", "[]", "mixer"},
        {"settings.json", "[1]", "settings.json"},
        {"settings.json", R"({"key":1e999})", "settings.json"},
    };
    // The same file can appear in several rows because ProblemsWith restores it after each run.
    // Some rows are well-formed JSON with the wrong content, and 1e999 is a number too large for a
    // double.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " <- " + (c.text ? c.text : "(removed)"));
        const auto problems = ProblemsWith(c.file, c.text);
        bool named = false;
        // One matching problem is enough, as a broken file may cause others as well.
        for (const std::string& p : problems) named = named || p.find(c.fragment) != std::string::npos;
        EXPECT_TRUE(named) << "wanted \"" << c.fragment << "\" among " << ::testing::PrintToString(problems);
    }
}

// In a run too, not only under --validate, and headless.
TEST_F(ContentValidatorTest, AGarbledRenderFileIsAnErrorInARun) {
    const fs::path file = Copy() / "render.json";
    // Read inside a lambda so that the input stream is closed before the file is overwritten.
    const std::string original = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::ofstream(file) << "{garbled";
    const std::string oldRoot = Content::Root();
    Content::SetRoot(Copy().string());
    // The sorting layers are global, so they are emptied before the run and again after it,
    // keeping this test apart from the others.
    SortingLayers::Set({});
    {
        LogCapture capture;
        // The capture is opened first because the error is logged while the RenderSystem is being
        // constructed.
        RenderSystem render(nullptr);
        EXPECT_TRUE(capture.Contains("render.json")) << ::testing::PrintToString(capture.Errors());
    }
    // Root, layers and file are all shared with other tests, so each is put back.
    Content::SetRoot(oldRoot);
    SortingLayers::Set({});
    std::ofstream(file) << original;
}

}  // namespace
}  // namespace eng
