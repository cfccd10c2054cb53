// Where the data directory is, the path helpers, atomic writes and keeping files aside.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Keeps an unset variable (nullopt) apart from one set to an empty string. The value is copied
// because a later setenv may invalidate the pointer that getenv returned.
std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

// A variable that was unset before the test is removed again, not left behind as an empty one.
void Restore(const char* name, const std::optional<std::string>& v) {
    if (v) setenv(name, v->c_str(), 1);
    else unsetenv(name);
}

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("swarm-datadir-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        // The override is set through a static call and the environment belongs to the process, so
        // both would carry over into the next test if they were not put back here.
        DataDir::SetOverride("");
        Restore("XDG_DATA_HOME", xdg);
        Restore("HOME", home);
        fs::remove_all(root);
    }
    fs::path root;
    // These initializers run when the fixture is built, before SetUp and the test body, so they
    // hold the values from before any setenv.
    std::optional<std::string> xdg = Env("XDG_DATA_HOME");
    std::optional<std::string> home = Env("HOME");
};

TEST_F(DataDirTest, PathFollowsOverrideThenXdgThenHomeAndIsCreated) {
    // Both variables point into the test's own folder, so no directory is made in the real home.
    // The path must be worked out anew on each call, since the test changes its sources between
    // calls.
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(DataDir::Path(), (root / "xdg" / "swarmhold").string());
    // Asking for the path is what creates the directory; nothing else here does.
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "swarmhold"));

    setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(DataDir::Path(), (root / "home" / ".local" / "share" / "swarmhold").string());
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDir::Path(), (root / "home" / ".local" / "share" / "swarmhold").string());
    EXPECT_TRUE(fs::is_directory(root / "home" / ".local" / "share" / "swarmhold"));

    DataDir::SetOverride((root / "given" / "deep").string());
    // An override is used exactly as given, with no "swarmhold" added, and its missing parent is
    // created too.
    EXPECT_EQ(DataDir::Path(), (root / "given" / "deep").string());
    EXPECT_TRUE(fs::is_directory(root / "given" / "deep"));
}

TEST_F(DataDirTest, JoinAndFileName) {
    EXPECT_EQ(DataDir::Join("/data/swarmhold", "clip.mp4"), "/data/swarmhold/clip.mp4");
    // A trailing slash on the directory is not doubled.
    EXPECT_EQ(DataDir::Join("/data/swarmhold/", "clip.mp4"), "/data/swarmhold/clip.mp4");
    EXPECT_EQ(DataDir::Join("dir", "видео ü.webm"), "dir/видео ü.webm");
    EXPECT_EQ(DataDir::FileName("/data/swarmhold/clip.mp4"), "clip.mp4");
    EXPECT_EQ(DataDir::FileName("clip.mp4"), "clip.mp4");
    // A path that ends in a slash has no file name, so the result is empty and not "dir".
    EXPECT_EQ(DataDir::FileName("/data/dir/"), "");
}

TEST_F(DataDirTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string file = (root / "f.bin").string();
    EXPECT_FALSE(DataDir::Exists(file));
    EXPECT_FALSE(DataDir::ReadAll(file).has_value());
    ASSERT_TRUE(DataDir::WriteAtomic(file, std::string("first, longer content")));
    // Shorter than the first content, so leftover old bytes would show, and with zeros inside, so
    // a write or read that stops at a zero byte would show as well.
    const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(DataDir::WriteAtomic(file, bytes));
    EXPECT_TRUE(DataDir::Exists(file));
    // The explicit length is needed: built from the literal alone, the string would end before its
    // first zero byte.
    EXPECT_EQ(DataDir::ReadAll(file), std::string("\0\1\2\xff\0", 5));
    for (const auto& e : fs::directory_iterator(root)) EXPECT_EQ(e.path().filename(), "f.bin");
    EXPECT_FALSE(DataDir::Exists(root.string()));  // a directory is not a file
    EXPECT_FALSE(DataDir::ReadAll(root.string()).has_value());
}

TEST_F(DataDirTest, WriteAtomicIntoAMissingDirectoryFailsWithAnError) {
    Log::SetEcho(false);
    LogCapture log;
    const std::string file = (root / "missing" / "f.bin").string();
    EXPECT_FALSE(DataDir::WriteAtomic(file, std::string("x")));
    // Turned back on before the ASSERT below, which leaves the function when it fails and would
    // otherwise keep the echo off for later tests.
    Log::SetEcho(true);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(file), std::string::npos);
}

TEST_F(DataDirTest, WriteAtomicNeverWritesThroughALink) {
    // Links planted at every name a writer has used: the file they point at stays as it is.
    const fs::path outside = root / "outside.txt";
    ASSERT_TRUE(DataDir::WriteAtomic(outside.string(), std::string("precious")));
    const std::string file = (root / "f.bin").string();
    for (const char* suffix : {".tmp", ".tmp-0", ".tmp-"}) fs::create_symlink(outside, file + suffix);
    ASSERT_TRUE(DataDir::WriteAtomic(file, std::string("new")));
    EXPECT_EQ(DataDir::ReadAll(outside.string()), "precious");
    EXPECT_EQ(DataDir::ReadAll(file), "new");

    // A link at the file itself is replaced by the file, not written through.
    fs::remove(file);
    fs::create_symlink(outside, file);
    ASSERT_TRUE(DataDir::WriteAtomic(file, std::string("newer")));
    // The name now holds a regular file, which is why the file the link pointed at keeps its text.
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(DataDir::ReadAll(outside.string()), "precious");
}

TEST_F(DataDirTest, WriteAtomicLeavesAReadOnlyFileAsItIs) {
    const std::string file = (root / "f.bin").string();
    ASSERT_TRUE(DataDir::WriteAtomic(file, std::string("kept")));
    // A rename needs write permission on the directory, not on the file it replaces, so the file's
    // mode alone would not stop an atomic write. The writer has to look at the mode itself.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // This variant hands back the problem as text where WriteAtomic returns a bool.
    const std::string problem = DataDir::TryWriteAtomic(file, "lost");
    EXPECT_NE(problem.find("read-only"), std::string::npos) << problem;
    EXPECT_EQ(DataDir::ReadAll(file), "kept");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(DataDirTest, KeepAsideNeverReusesAName) {
    const std::string file = (root / "store.json").string();
    std::vector<std::string> kept;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(DataDir::WriteAtomic(file, "v" + std::to_string(i)));
        const auto aside = DataDir::KeepAside(file);
        ASSERT_TRUE(aside.has_value());
        // rfind with position 0 can only match at the start, so this is a prefix test: the kept
        // file stays beside the original, under its name plus a suffix.
        EXPECT_EQ(aside->rfind(file + ".broken-", 0), 0u) << *aside;
        kept.push_back(*aside);
    }
    // The file is moved aside, not copied, so after the last round nothing is left at its own
    // name.
    EXPECT_FALSE(fs::exists(file));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DataDir::ReadAll(kept[i]), "v" + std::to_string(i));
}

}  // namespace
}  // namespace eng
