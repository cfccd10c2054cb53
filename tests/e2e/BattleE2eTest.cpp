// The real executable plays level 1 with the mouse only: a fresh profile that buys a hero wins
// it, one that buys nothing loses it, and the analytics queue holds both levels' payloads.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "E2eSupport.h"

namespace {

std::vector<nlohmann::json> Queue(const std::filesystem::path& dir) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(e2e::ReadFile(dir / "analytics_queue.jsonl"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Runs level 1 with `buy` clicks first; returns the analytics events in order.
std::vector<nlohmann::json> PlayLevelOne(const e2e::TempDir& dir, const std::string& buy) {
    std::ofstream(dir / "script.txt") << "wait 6\n" << buy << "wait 1\nclick UI/Hud/StartButton\nwait 200\n";
    EXPECT_EQ(e2e::Run(dir, "--seed 3 --quit-after 220 --script '" + (dir / "script.txt").string() + "'"), 0)
        << e2e::ReadFile(dir / "output.txt");
    return Queue(dir);
}

}  // namespace

TEST(BattleE2e, AFreshProfileThatBuysAHeroWinsLevelOne) {
    auto dir = e2e::FreshDir("battle-win");
    auto events = PlayLevelOne(dir, "click Battlefield/Towers/Tower/Canvas/Shop/BuyButtons/BuyButton\n");
    ASSERT_EQ(events.size(), 2u) << e2e::ReadFile(dir / "output.txt");
    EXPECT_EQ(events[0]["name"], "level_start");
    EXPECT_EQ(events[1]["name"], "level_complete");
    auto start = nlohmann::json::parse(events[0]["payload"].get<std::string>());
    auto done = nlohmann::json::parse(events[1]["payload"].get<std::string>());
    EXPECT_EQ(start["level"], 1);
    EXPECT_TRUE(start["days_since_reg"].is_number());
    EXPECT_EQ(done["level"], 1);
    EXPECT_TRUE(done["time_spent"].is_number_integer());
    // The hero stands on the saved tower, paid for, and the kills' gold reached the purse.
    auto profile = e2e::Profile(dir);
    ASSERT_EQ(profile["Towers"].size(), 1u);
    EXPECT_EQ(profile["Towers"][0]["hero"]["id"], "melee_1");
    EXPECT_GT(profile["Resources"]["gold"].get<int>(), 250 - 110);
    EXPECT_EQ(e2e::ReadFile(dir / "output.txt").find("[error]"), std::string::npos) << e2e::ReadFile(dir / "output.txt");
}

TEST(BattleE2e, ARunThatBuysNothingLosesLevelOne) {
    auto dir = e2e::FreshDir("battle-loss");
    auto events = PlayLevelOne(dir, "");
    ASSERT_EQ(events.size(), 2u) << e2e::ReadFile(dir / "output.txt");
    EXPECT_EQ(events[0]["name"], "level_start");
    EXPECT_EQ(events[1]["name"], "level_fail");
    auto failed = nlohmann::json::parse(events[1]["payload"].get<std::string>());
    EXPECT_EQ(failed["level"], 1);
    EXPECT_EQ(failed["reason"], "enemies");
    EXPECT_EQ(events[1]["payload"].get<std::string>().rfind(R"({"level":1,"reason":"enemies","time_spent":)", 0), 0u);
    // The fallen tower's record stays for the next try.
    EXPECT_EQ(e2e::Profile(dir)["Towers"].size(), 1u);
    EXPECT_EQ(e2e::Profile(dir)["Resources"]["gold"], 250);
}
