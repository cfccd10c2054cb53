// The key-value store: values across a reopen, its file, unreadable files kept aside, saves that
// are cut short or fail.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/TempDirTest.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/KeyValueStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public TempDirTest {
protected:
    KeyValueStoreTest() : TempDirTest("kvstore") {}
    // Sorted because a directory is listed in no fixed order and the set_difference in the
    // unreadable-file test needs sorted input.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("store.json.broken-", 0) == 0) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string file() const { return (dir / "store.json").string(); }
    // Sets the counter to each value in turn, saving and waiting for each.
    static void SaveCounters(KeyValueStore& store, int from, int to) {
        for (int i = from; i < to; ++i) {
            store.SetInt("counter", i);
            store.Save();
            // Waiting after each save makes every value a write of its own. Without it a newer
            // save could replace one still waiting, and a test could not count on several failures
            // or successes in a row.
            store.Flush();
        }
    }
};

// Compares floats by representation: == would accept 0.0 for -0.0. Copying the bytes avoids
// reading a float through a pointer to another type.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

TEST_F(KeyValueStoreTest, ValuesSurviveSaveAndReopen) {
    // Values that a careless conversion to text and back would change: fractions with no exact
    // binary form, negative zero, both ends of the range and the smallest subnormal. 16777217 is
    // 2^24 + 1, which a float cannot hold, so the literal is already rounded to 16777216.
    const float floats[] = {0.1f, 1.0f / 3.0f, -0.0f, 3.14159265f, FLT_MAX, -FLT_MAX, FLT_MIN,
                            std::numeric_limits<float>::denorm_min(), 16777217.0f, 0.8f};
    // Covers the empty string, quotes, control characters, a backslash and text that is itself
    // JSON. The explicit length 8 keeps the zero byte and the "byte" after it.
    const std::string texts[] = {"", "English", "ключ \"в\" кавычках", "tab\tnew\nline\\", std::string("nul\0byte", 8),
                                 "emoji 🐝", R"({"Level":3,"Towers":[]})"};
    {
        KeyValueStore store(dir.string());
        for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(texts); ++i) store.SetString("ş" + std::to_string(i), texts[i]);
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        // No Flush follows: leaving the block destroys the store, and that must finish the write
        // before the second store opens the file.
        ASSERT_TRUE(store.Save());
    }
    LogCapture log;
    KeyValueStore store(dir.string());
    // The fallback 99 is not among the values, so a lost key cannot pass for a stored one. The "?"
    // below does the same for strings.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(store.GetFloat("f" + std::to_string(i), 99)), Bits(floats[i])) << floats[i];
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(store.GetString("ş" + std::to_string(i), "?"), texts[i]);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(KeyValueStoreTest, FileHoldsTheThreeMembers) {
    KeyValueStore store(dir.string());
    store.SetInt("level_coins", 40);
    store.SetFloat("sound_volume_key", 0.5f);
    store.SetString("language_save", "Turkish");
    ASSERT_TRUE(store.Save());
    store.Flush();
    // Compared as exact text, which fixes the order of the members and the absence of spaces. 0.5
    // has an exact binary form, so its digits are certain.
    EXPECT_EQ(DataDir::ReadAll(file()),
              R"({"ints":{"level_coins":40},"floats":{"sound_volume_key":0.5},"strings":{"language_save":"Turkish"}})");
    store.Delete("level_coins");
    store.Delete("sound_volume_key");
    store.Delete("language_save");
    ASSERT_TRUE(store.Save());
    store.Flush();
    // Deleting the last key of a kind leaves its member in place as an empty object.
    EXPECT_EQ(DataDir::ReadAll(file()), R"({"ints":{},"floats":{},"strings":{}})");
}

TEST_F(KeyValueStoreTest, AKeyHoldsOneValue) {
    KeyValueStore store(dir.string());
    EXPECT_FALSE(store.Has("k"));
    EXPECT_EQ(store.GetInt("k", 7), 7);
    EXPECT_EQ(store.GetFloat("k", 0.8f), 0.8f);
    EXPECT_EQ(store.GetString("k", "English"), "English");

    store.SetInt("k", 3);
    store.SetString("k", "three");  // replaces the int
    EXPECT_TRUE(store.Has("k"));
    // A key that holds a string gives the caller's fallback when read as an int; nothing is
    // converted.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "three");
    store.Delete("k");
    EXPECT_FALSE(store.Has("k"));
    // Deleting an unknown key does nothing and does not create it.
    store.Delete("never-set");
    EXPECT_FALSE(store.Has("never-set"));
}

TEST_F(KeyValueStoreTest, NonFiniteFloatIsRefused) {
    KeyValueStore store(dir.string());
    store.SetFloat("v", 0.25f);
    LogCapture log;
    store.SetFloat("v", std::nanf(""));
    store.SetFloat("w", std::numeric_limits<float>::infinity());
    // One error for each refused call, the NaN and the infinity.
    EXPECT_EQ(log.Errors().size(), 2u);
    // A refused value leaves the earlier one in place, and a key that had none stays absent.
    EXPECT_EQ(store.GetFloat("v"), 0.25f);
    EXPECT_FALSE(store.Has("w"));
    ASSERT_TRUE(store.Save());
    store.Flush();
    EXPECT_EQ(KeyValueStore(dir.string()).GetFloat("v"), 0.25f);
}

TEST_F(KeyValueStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Each problem is a fragment that the error line must contain. The integer cases sit just past
    // the limits: 2147483648 is one above the largest 32-bit int, and 18446744073709551615 is 2^64
    // - 1, which would turn into -1 if narrowed without a range check.
    struct Case {
        std::string text;
        const char* problem;
    } cases[] = {
        {"", "empty"},
        {R"({"ints":{"a":1},"strings":{"a")", "truncated"},
        {"garbage", "not valid JSON"},
        {R"({"ints":{"a":1}} trailing)", "not valid JSON"},
        {R"([{"ints":{}}])", "not a JSON object"},
        {R"({"ints":[]})", "'ints' is not an object"},
        {R"({"ints":{},"players":{}})", "unknown member 'players'"},
        {R"({"ints":{"a":"1"}})", "ints 'a' is not a 32-bit integer"},
        {R"({"ints":{"a":1.5}})", "ints 'a' is not a 32-bit integer"},
        {R"({"ints":{"a":2147483648}})", "ints 'a' is not a 32-bit integer"},
        {R"({"ints":{"a":18446744073709551615}})", "ints 'a' is not a 32-bit integer"},
        {R"({"floats":{"a":null}})", "floats 'a' is not a float"},
        {R"({"floats":{"a":1e300}})", "floats 'a' is not a float"},
        {R"({"strings":{"a":1}})", "strings 'a' is not a string"},
        {"{\"strings\":{\"a\":\"\xff\"}}", "not valid JSON"},
        {R"({"floats":{"a":1e999}})", "beyond the range of a double"},
        {R"({"ints":{"a":-1e999},"strings":{}})", "beyond the range of a double"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(DataDir::WriteAtomic(file(), c.text));
        // Files kept in earlier rounds are still in the folder, so the new one is found by
        // comparing the listing before and after the store opens.
        const auto keptBefore = KeptAside();
        LogCapture log;
        KeyValueStore store(dir.string());
        ASSERT_EQ(log.Errors().size(), 1u) << c.text;
        const std::string line = log.Errors()[0];
        EXPECT_NE(line.find(file()), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        // Nothing is taken from a bad file, not even its sound part: the truncated case holds a
        // complete "a" under ints before the text breaks off.
        EXPECT_FALSE(store.Has("a")) << c.text;

        // The bad file is kept, under a new name each time, and the next save makes a sound one.
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), keptBefore.size() + 1) << c.text;
        std::vector<fs::path> added;
        // Leaves the names found only in the later listing, which is the file this round put
        // aside.
        std::set_difference(kept.begin(), kept.end(), keptBefore.begin(), keptBefore.end(), std::back_inserter(added));
        ASSERT_EQ(added.size(), 1u);
        EXPECT_NE(line.find(added[0].string()), std::string::npos) << line;
        // Kept byte for byte, so the player's data can still be examined or rescued by hand.
        EXPECT_EQ(DataDir::ReadAll(added[0].string()), c.text);
        // The bad file was moved away, so the next start does not meet it again.
        EXPECT_FALSE(DataDir::Exists(file()));
        // The store must stay usable after a failed load; a second store then reads the value back
        // from the new file.
        store.SetInt("b", 1);
        ASSERT_TRUE(store.Save());
        store.Flush();
        EXPECT_EQ(KeyValueStore(dir.string()).GetInt("b"), 1);
    }
    // Later saves and later kept-aside files left every earlier one as it was.
    std::vector<std::string> keptTexts;
    // The dereference relies on each kept file being readable.
    for (const auto& p : KeptAside()) keptTexts.push_back(*DataDir::ReadAll(p.string()));
    for (const Case& c : cases) EXPECT_NE(std::find(keptTexts.begin(), keptTexts.end(), c.text), keptTexts.end()) << c.text;
}

TEST_F(KeyValueStoreTest, MissingMembersAreEmptyAndAMissingFileIsAFirstStart) {
    LogCapture log;
    // With no file at all the store opens empty and logs nothing, unlike the empty file in the
    // test above, which is reported as an error.
    EXPECT_FALSE(KeyValueStore(dir.string()).Has("a"));
    ASSERT_TRUE(DataDir::WriteAtomic(file(), R"({"strings":{"a":"x"}})"));
    EXPECT_EQ(KeyValueStore(dir.string()).GetString("a"), "x");
    ASSERT_TRUE(DataDir::WriteAtomic(file(), "{}"));
    EXPECT_FALSE(KeyValueStore(dir.string()).Has("a"));
    EXPECT_TRUE(log.Lines().empty());
    // Files that lack members are valid, so none of them may be put aside.
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(KeyValueStoreTest, StrayTemporaryFromAKilledSaveIsIgnoredAndRemoved) {
    {
        KeyValueStore store(dir.string());
        store.SetString("player_data", "old");
        ASSERT_TRUE(store.Save());
    }
    // A save killed before its rename leaves a partial temporary beside the real file.
    const std::string stray = DataDir::TemporaryPrefixFor(file()) + "0123abcd";
    // The text breaks off inside a key, so a store that read this file would report an error, and
    // the empty log at the end rules that out.
    ASSERT_TRUE(DataDir::WriteAtomic(stray, std::string("{\"strings\":{\"player_da")));
    const std::string other = (dir / "other.json.tmp-0123abcd").string();  // not the store's
    ASSERT_TRUE(DataDir::WriteAtomic(other, std::string("x")));
    LogCapture log;
    KeyValueStore store(dir.string());
    EXPECT_EQ(store.GetString("player_data"), "old");
    // Opening the store is what cleans up. Only names with the temporary prefix of its own file
    // go; the look-alike of another file in the same folder stays.
    EXPECT_FALSE(fs::exists(stray));
    EXPECT_TRUE(fs::exists(other));
    store.SetString("player_data", "new");
    ASSERT_TRUE(store.Save());
    store.Flush();
    EXPECT_EQ(KeyValueStore(dir.string()).GetString("player_data"), "new");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(KeyValueStoreTest, SaveNeverWritesThroughALinkAtTheTemporaryName) {
    const fs::path outside = dir / "outside" / "precious.txt";
    fs::create_directories(outside.parent_path());
    ASSERT_TRUE(DataDir::WriteAtomic(outside.string(), std::string("precious")));
    // The target exists and has known content, so a save that opened this name for writing would
    // overwrite "precious".
    fs::create_symlink(outside, file() + ".tmp");
    {
        KeyValueStore store(dir.string());
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(DataDir::ReadAll(outside.string()), "precious");
    // The link must not make the save fail either: the value has to arrive in the real file.
    EXPECT_EQ(KeyValueStore(dir.string()).GetInt("a"), 1);
}

// A read-only file is a failure like any other: said once, the file kept as it is, and said
// again once saving works.
TEST_F(KeyValueStoreTest, FailedSavesAreReportedOnceAndAReadOnlyFileIsRespected) {
    KeyValueStore store(dir.string());
    store.SetInt("counter", 1);
    ASSERT_TRUE(store.Save());
    store.Flush();
    // Taken before the failing saves, to show afterwards that they did not change the file.
    const auto kept = DataDir::ReadAll(file());
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(file(), readOnly);

    LogCapture log;
    // Saves 2, 3, 4 and 5. All four fail, yet only the first may log.
    SaveCounters(store, 2, 6);
    ASSERT_EQ(log.Lines().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    const std::string line = log.Errors()[0];
    for (const std::string& part : {file(), std::string("read-only"), std::string("progress is not being kept")})
        EXPECT_NE(line.find(part), std::string::npos) << line;
    EXPECT_EQ(DataDir::ReadAll(file()), kept);
    // The writer must not get round the failure by changing the mode.
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all, readOnly);

    // Adds only the owner's write bit, which is enough to let saves through again.
    fs::permissions(file(), fs::perms::owner_write, fs::perm_options::add);
    log.Clear();
    // Saves 6, 7 and 8. The first success logs one info line, the others are silent, and 8 is what
    // a reopened store finds.
    SaveCounters(store, 6, 9);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Infos().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("works again"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(KeyValueStore(dir.string()).GetInt("counter"), 8);
}

TEST_F(KeyValueStoreTest, SaveKilledAtAnyMomentLeavesAReadableStore) {
    // A child saves ever-changing contents until it is killed; each round kills it at another
    // moment. The store must then read without error and be one whole version.
    int versionsSeen = 0;
    for (int round = 0; round < 12; ++round) {
        // A separate process is needed because SIGKILL ends it with no destructor or flush, as a
        // real kill would.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            KeyValueStore store(dir.string());
            // The time limit ends the child by itself should the parent stop before killing it.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            // Counting goes on from the stored value, so a later round does not write the versions
            // of an earlier one again.
            for (int i = store.GetInt("counter") + 1; std::chrono::steady_clock::now() < until; ++i) {
                store.SetInt("counter", i);
                // The length follows from the counter, which lets the parent spot a mix of two
                // versions: counter 120 must come with 1120 characters. The changing size also
                // varies how long a write takes.
                store.SetString("pad", std::string(1000 + i % 50000, 'x'));
                // There is no Flush, so the kill can land before, during or after a write.
                store.Save();
            }
            // Leaves without running destructors or exit handlers; otherwise the child would go on
            // through the test framework and tear down the folder it shares with the parent.
            _exit(0);
        }
        // From 2 ms in round 0 up to 2000 + 11 * 1500 = 18500 microseconds in the last round.
        usleep(2000 + round * 1500);
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that it cannot write while the parent reads,
        // and leaves no zombie process.
        waitpid(pid, &status, 0);

        const auto text = DataDir::ReadAll(file());
        // A child killed before its first save finished leaves no file, which is allowed. A file
        // that exists must be complete JSON.
        if (text) {
            EXPECT_TRUE(nlohmann::json::accept(*text)) << "round " << round;
        }
        LogCapture log;
        KeyValueStore store(dir.string());
        // The message is built only when the check fails, so Errors()[0] is not touched while the
        // list is empty.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
        const int counter = store.GetInt("counter");
        // Saved counters start at 1, so 0 means that no save has reached the disk yet and there is
        // no version to check.
        if (counter > 0) {
            ++versionsSeen;
            EXPECT_EQ(store.GetString("pad").size(), static_cast<size_t>(1000 + counter % 50000));
        }
    }
    EXPECT_TRUE(KeptAside().empty());
    // Without this the test would also pass if every child died before its first save and nothing
    // had been checked.
    EXPECT_GT(versionsSeen, 0);
}

}  // namespace
}  // namespace eng
