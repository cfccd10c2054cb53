// Settings: the authored file overlaid by the data directory's, and errors that never show values.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Each test runs on its own fixture object, so it starts with a fresh directory tree and no file
// left by another test.
class SettingsTest : public ::testing::Test {
protected:
    // Clearing the root first matters when an earlier run with the same process id ended before
    // TearDown. Echo is switched off here and must be switched back on in TearDown, as the setting
    // outlives the fixture.
    void SetUp() override {
        Log::SetEcho(false);
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override {
        fs::remove_all(root);
        Log::SetEcho(true);
    }
    // The name is relative to root, so "data/settings.json" lands at overlay(). A failed
    // ASSERT_TRUE returns from this helper only; the test is marked failed but carries on.
    void Write(const char* name, const std::string& text) { ASSERT_TRUE(DataDir::WriteAtomic((root / name).string(), text)); }
    std::string content() const { return (root / "content.json").string(); }
    std::string data() const { return (root / "data").string(); }
    std::string overlay() const { return (root / "data" / "settings.json").string(); }
    // Nothing logged may show a value.
    void ExpectNoValueIn(const LogCapture& log) {
        // The check looks for the marker SECRET, so a value written to a test file must contain it
        // or its appearance in the log would go unnoticed.
        for (const auto& l : log.Lines()) EXPECT_EQ(l.text.find("SECRET"), std::string::npos) << l.text;
    }

    // The process id keeps test processes running at the same time out of each other's files.
    fs::path root = fs::temp_directory_path() / ("swarm-settings-" + std::to_string(getpid()));
};

TEST_F(SettingsTest, DataDirectoryFileOverridesKeyByKey) {
    Write("content.json", R"({"analytics_key":"SECRET-content","rewarded_id":"SECRET-r"})");
    Write("data/settings.json", R"({"analytics_key":"SECRET-local","interstitial_id":"SECRET-i"})");
    // The capture has to exist before Settings is built, because the files are read and errors
    // logged during construction.
    LogCapture log;
    Settings settings(content(), data());
    EXPECT_EQ(settings.Get("analytics_key"), "SECRET-local");
    EXPECT_EQ(settings.Get("rewarded_id"), "SECRET-r");
    EXPECT_EQ(settings.Get("interstitial_id"), "SECRET-i");
    EXPECT_EQ(settings.Get("absent", "fallback"), "fallback");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, NoOverlayIsNormalButNoAuthoredFileIsAnError) {
    Write("content.json", "{}");
    {
        // The inner scope ends this capture before the next one starts, so the two loads are
        // counted apart.
        LogCapture log;
        EXPECT_EQ(Settings(content(), data()).Get("analytics_key"), "");
        EXPECT_TRUE(log.Lines().empty());
    }
    LogCapture log;
    Settings settings((root / "nowhere.json").string(), data());
    // ASSERT rather than EXPECT, since the next line indexes the first error.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find((root / "nowhere.json").string()), std::string::npos);
}

TEST_F(SettingsTest, BrokenFileIsNamedWithoutItsValues) {
    Write("content.json", R"({"analytics_key":"SECRET-content","ad_id":"SECRET-ad"})");
    struct Case {
        std::string text;
        const char* problem;
        const char* analyticsKey;  // what survives
    } cases[] = {
        {R"({"analytics_key":"SECRET-local)", "not valid JSON", "SECRET-content"},
        {R"({"analytics_key":SECRET})", "not valid JSON", "SECRET-content"},
        {R"(["SECRET"])", "not a JSON object", "SECRET-content"},
        {R"({"analytics_key":"SECRET-local","n":1e999})", "beyond the range of a double", "SECRET-content"},
        // One bad member is skipped; the good ones still apply.
        {R"({"ad_id":["SECRET"],"analytics_key":"SECRET-local"})", "'ad_id' is not a string", "SECRET-local"},
    };
    // Only the overlay changes between passes. A file that fails as a whole loses its well-formed
    // keys too: with 1e999 in it, analytics_key falls back to SECRET-content. The array under
    // ad_id costs just that member, so SECRET-local applies.
    for (const Case& c : cases) {
        Write("data/settings.json", c.text);
        LogCapture log;
        Settings settings(content(), data());
        ASSERT_EQ(log.Errors().size(), 1u) << c.text;
        EXPECT_NE(log.Errors()[0].find(overlay()), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.problem), std::string::npos) << log.Errors()[0];
        ExpectNoValueIn(log);
        EXPECT_EQ(settings.Get("analytics_key"), c.analyticsKey) << c.text;
        EXPECT_EQ(settings.Get("ad_id"), "SECRET-ad") << c.text;
    }
}

// One out-of-range number drops the whole authored file, including its valid analytics_key, while
// the overlay is still applied.
TEST_F(SettingsTest, AuthoredFileThatCannotBeReadLeavesTheOverlay) {
    Write("content.json", R"({"analytics_key":"SECRET-content","big":-1e999})");
    Write("data/settings.json", R"({"ad_id":"SECRET-local"})");
    LogCapture log;
    Settings settings(content(), data());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(content()), std::string::npos) << log.Errors()[0];
    ExpectNoValueIn(log);
    EXPECT_EQ(settings.Get("analytics_key"), "");
    EXPECT_EQ(settings.Get("ad_id"), "SECRET-local");
}

}  // namespace
}  // namespace eng
