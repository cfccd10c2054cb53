// The real executable: a first headless run writes a new profile, a second one loads it.
#include <gtest/gtest.h>

#include "E2eSupport.h"

TEST(StartupE2e, FirstRunWritesProfileSecondRunLoadsIt) {
    // Both runs share this directory, so the second finds the store the first one left.
    auto dir = e2e::FreshDir("startup");
    ASSERT_EQ(e2e::Run(dir, "--quit-after 10 --seed 7"), 0) << e2e::ReadFile(dir / "output.txt");
    auto first = e2e::Profile(dir);
    EXPECT_EQ(first["Level"], 0);
    EXPECT_EQ(first["Resources"]["gold"], 250);
    ASSERT_EQ(e2e::Run(dir, "--quit-after 1"), 0) << e2e::ReadFile(dir / "output.txt");
    // An equal registration time shows that the second run kept the stored profile instead of
    // writing a new one.
    EXPECT_EQ(e2e::Profile(dir)["RegistredTime"], first["RegistredTime"]);
    EXPECT_TRUE(std::filesystem::exists(dir / "swarmhold.log"));
}

TEST(StartupE2e, GarbledStoreIsKeptAsideAndTheGameStarts) {
    auto dir = e2e::FreshDir("garbled");
    {
        // The inner block closes the stream, so the text is on disk before the game starts.
        std::ofstream out(dir / "store.json");
        // The text breaks off inside the player_data string, so the store as a whole fails to
        // parse, not just the profile within it.
        out << "{\"ints\": {\"x\": 1}, \"strings\": {\"player_data\": \"{\\\"Lev";
    }
    ASSERT_EQ(e2e::Run(dir, "--quit-after 2"), 0) << e2e::ReadFile(dir / "output.txt");
    bool keptAside = false;
    // rfind with position 0 matches only at the start of the name, so any ending after
    // "store.json.broken" counts.
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("store.json.broken", 0) == 0) keptAside = true;
    EXPECT_TRUE(keptAside);
    // Profile parses store.json again, so this also needs a valid new store in the old one's
    // place.
    EXPECT_EQ(e2e::Profile(dir)["Resources"]["gold"], 250);
    EXPECT_NE(e2e::ReadFile(dir / "output.txt").find("store.json"), std::string::npos);
}

TEST(StartupE2e, BadOptionsAreRefused) {
    auto dir = e2e::FreshDir("options");
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--quit-after soon", "--quit-after takes seconds"},
        {"--quit-after nan", "--quit-after takes seconds"},
        {"--quit-after inf", "--quit-after takes seconds"},
        {"--quit-after -1", "--quit-after takes seconds"},
        {"--quit-after 1e300", "--quit-after takes seconds"},
        {"--seed nan", "--seed takes a whole number"},
        {"--seed -1", "--seed takes a whole number"},
        {"--seed 1.5", "--seed takes a whole number"},
        {"--seed 1e30", "--seed takes a whole number"},
        {"--seed 18446744073709551616", "--seed takes a whole number"},
        {"--data-dir ''", "--data-dir takes a directory"},
        {"--bogus", "unknown option"},
    };
    // The cases can share one directory because each Run overwrites output.txt, so a message found
    // there belongs to the current case.
    for (const Case& c : cases) {
        EXPECT_EQ(e2e::Run(dir, c.args), 2) << c.args;
        EXPECT_NE(e2e::ReadFile(dir / "output.txt").find(c.message), std::string::npos) << c.args;
    }
    // This is 2^64 - 1, the largest unsigned 64-bit number; the table above refuses the same
    // number plus one, which pins the limit from both sides.
    EXPECT_EQ(e2e::Run(dir, "--seed 18446744073709551615 --quit-after 0"), 0) << e2e::ReadFile(dir / "output.txt");
}
