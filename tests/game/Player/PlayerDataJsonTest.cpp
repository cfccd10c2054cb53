// The profile's stored text: its exact form, reading it back, lenient names and forms, unknown
// members kept, defaults, repairs, and texts that are not a profile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/Player/PlayerDataJson.h"

namespace {

using eng::DateTime;
using eng::TimeSpan;
using namespace std::chrono;

// A fixed zone (+03:00, no daylight saving) so that the offset in the text is known.
class PlayerDataJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sign in a POSIX TZ value is reversed: -3 means three hours ahead of UTC. The C
        // library takes up the new value at tzset.
        setenv("TZ", "<+03>-3", 1);
        tzset();
    }
    void TearDown() override {
        // An unset TZ is not the same as an empty one, so a variable that was absent is removed
        // again instead of being set to something.
        if (saved) setenv("TZ", saved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Read when the fixture is constructed, before SetUp overwrites the variable, and copied into
    // a string because the pointer from getenv may not survive a later setenv.
    std::optional<std::string> saved = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

// The record behind SampleText. The constructor argument is the gold. The instant is 10:20:30 UTC
// plus 1234567 ticks of 100 ns, which the fixture's zone shows as 13:20:30.1234567. The "long"
// timer is one day, five hours and half a second, to exercise the day part and the fraction; the
// towers cover both a hero and none.
PlayerData SampleProfile() {
    PlayerData p(1250);
    p.Level = 3;
    p.RegistredTime = DateTime::FromInstant(DateTime::Instant(sys_days(2024y / 3 / 5).time_since_epoch() + 10h + 20min +
                                                              30s + DateTime::Ticks(1234567)));
    p.Resources["crystal"] = 5;
    p.Timers["acceleration"] = TimeSpan::FromSeconds(150);
    p.Timers["long"] = TimeSpan::FromSeconds(86400 + 5 * 3600 + 0.5);
    p.Towers.push_back(std::make_shared<TowerData>("tower_0", 0, std::make_shared<HeroData>("melee_1", 2)));
    p.Towers.push_back(std::make_shared<TowerData>("tower_1", 3, nullptr));
    p.Tutorials["buildTower"] = true;
    p.Tutorials["play"] = false;
    p.Bestiary["Larva"] = true;
    p.Bestiary["fireball"] = true;
    p.MannaLevel = 2;
    return p;
}

// Pins the member order and the compact form without spaces. Map entries come in key order, so
// "crystal" stands before "gold" although the gold was set first. A timer has a day part or a
// fraction when it needs one, and a tower without a hero writes an explicit null.
const char* const SampleText =
    R"({"Level":3,"RegistredTime":"2024-03-05T13:20:30.1234567+03:00","Resources":{"crystal":5,"gold":1250},)"
    R"("Timers":{"acceleration":"00:02:30","long":"1.05:00:00.5000000"},)"
    R"("Towers":[{"id":"tower_0","positionId":0,"hero":{"id":"melee_1","stage":2}},)"
    R"({"id":"tower_1","positionId":3,"hero":null}],)"
    R"("Tutorials":{"buildTower":true,"play":false},"Bestiary":{"Larva":true,"fireball":true},"MannaLevel":2})";

// Towers and heroes are held by pointer, so they are compared member by member; comparing the
// pointers would fail for equal records. The size and null checks are ASSERTs because the lines
// after them index and dereference both sides. An ASSERT leaves only this helper, not the calling
// test.
void ExpectSameProfile(const PlayerData& a, const PlayerData& b) {
    EXPECT_EQ(a.Level, b.Level);
    EXPECT_EQ(a.RegistredTime, b.RegistredTime) << a.RegistredTime.ToString() << " vs " << b.RegistredTime.ToString();
    EXPECT_EQ(a.Resources, b.Resources);
    EXPECT_EQ(a.Timers, b.Timers);
    ASSERT_EQ(a.Towers.size(), b.Towers.size());
    for (size_t i = 0; i < a.Towers.size(); ++i) {
        EXPECT_EQ(a.Towers[i]->id, b.Towers[i]->id);
        EXPECT_EQ(a.Towers[i]->positionId, b.Towers[i]->positionId);
        ASSERT_EQ(a.Towers[i]->hero == nullptr, b.Towers[i]->hero == nullptr) << i;
        if (a.Towers[i]->hero) {
            EXPECT_EQ(a.Towers[i]->hero->id, b.Towers[i]->hero->id);
            EXPECT_EQ(a.Towers[i]->hero->stage, b.Towers[i]->hero->stage);
        }
    }
    EXPECT_EQ(a.Tutorials, b.Tutorials);
    EXPECT_EQ(a.Bestiary, b.Bestiary);
    EXPECT_EQ(a.MannaLevel, b.MannaLevel);
}

// ASSERT cannot be used in a function that returns a value, so a failed read is reported and a
// stand-by record with -1 gold is returned, which lets the caller go on without touching an empty
// optional. A repaired read passes here too; tests that care check the log or the flag.
PlayerData ReadOk(std::string_view text) {
    PlayerDataReadResult r = PlayerDataJson::Read(text);
    EXPECT_TRUE(r.player.has_value()) << r.error;
    return r.player ? std::move(*r.player) : PlayerData(-1);
}

TEST_F(PlayerDataJsonTest, WritesTheExactText) { EXPECT_EQ(PlayerDataJson::Write(SampleProfile()), SampleText); }

TEST_F(PlayerDataJsonTest, NewProfileText) {
    PlayerData p(250);
    // Midnight UTC is 03:00 in the fixture's zone, and a time on a whole second is written without
    // a fraction.
    p.RegistredTime = DateTime::FromInstant(DateTime::Instant(sys_days(2025y / 1 / 1).time_since_epoch()));
    EXPECT_EQ(PlayerDataJson::Write(p),
              R"({"Level":0,"RegistredTime":"2025-01-01T03:00:00+03:00","Resources":{"gold":250},"Timers":{},)"
              R"("Towers":[],"Tutorials":{},"Bestiary":{},"MannaLevel":0})");
}

TEST_F(PlayerDataJsonTest, ReadingGivesAnEqualRecord) {
    eng::LogCapture log;
    ExpectSameProfile(ReadOk(SampleText), SampleProfile());
    // Equal records alone would miss a member that this comparison does not look at, so the text
    // is compared after the round trip as well.
    EXPECT_EQ(PlayerDataJson::Write(ReadOk(SampleText)), SampleText);

    PlayerData now(7);  // an arbitrary fraction of a second, to the tick
    // A negative span with days and a full seven-digit fraction: 12345678.9012345 s, or 142 days
    // 21:21:18.9012345, below zero.
    now.Timers["t"] = TimeSpan::FromTicks(-123456789012345);
    now.Resources[""] = -4;
    // The key holds non-ASCII letters, an emoji, quotes and a line break, so both the escaping and
    // the UTF-8 have to survive the round trip.
    now.Resources["ключ \"🐝\"\n"] = 1;
    ExpectSameProfile(ReadOk(PlayerDataJson::Write(now)), now);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerDataJsonTest, NamesMatchExactlyElseIgnoringCaseAndUnknownMembersAreSkipped) {
    const PlayerData p = ReadOk(
        R"({"level":4,"Level":5,"LEVEL":6,"mannalevel":1,"RESOURCES":{"Gold":3},"Unknown":{"deep":[1,{"x":null}]},)"
        R"("towers":[{"ID":"t","POSITIONID":1,"Hero":{"Id":"h","STAGE":1,"more":true},"extra":1}],"bestiary":{"Bat":true}})");
    // The exact spelling wins wherever it stands: "level" comes before it with 4 and "LEVEL" after
    // it with 6, yet 5 is read.
    EXPECT_EQ(p.Level, 5);
    EXPECT_EQ(p.MannaLevel, 1);
    EXPECT_EQ(p.Resources, (std::map<std::string, int>{{"Gold", 3}}));  // map keys are data: kept as written
    ASSERT_EQ(p.Towers.size(), 1u);
    EXPECT_EQ(p.Towers[0]->id, "t");
    EXPECT_EQ(p.Towers[0]->positionId, 1);
    ASSERT_TRUE(p.Towers[0]->hero);
    EXPECT_EQ(p.Towers[0]->hero->id, "h");
    EXPECT_EQ(p.Towers[0]->hero->stage, 1);
    EXPECT_EQ(p.Bestiary.size(), 1u);
    const std::string rewritten = PlayerDataJson::Write(p);
    EXPECT_EQ(rewritten.find("\"level\""), std::string::npos);  // a second spelling of a field is no member of its own
    // Without an exact match, a spelling that differs only in case is accepted.
    EXPECT_EQ(ReadOk(R"({"lEvEl":8})").Level, 8);
}

// Unknown members stand at three depths here: in the profile, in a tower and in a hero. The known
// members are already in the writer's order and form, so the whole text can be compared, which
// also pins the place of each unknown member between its neighbours.
TEST_F(PlayerDataJsonTest, UnknownMembersAreWrittenBackWhereTheyStood) {
    eng::LogCapture log;
    const std::string text =
        R"({"First":1,"Level":3,"Season":{"name":"spring","days":[1,2.5,null]},"RegistredTime":"2024-03-05T13:20:30+03:00",)"
        R"("Resources":{"gold":1},"Timers":{},"Towers":[{"id":"tower_0","skin":"red","positionId":0,)"
        R"("hero":{"id":"melee_1","stage":2,"xp":40}}],"Tutorials":{},"Bestiary":{},"MannaLevel":0,"Last":"x"})";
    EXPECT_EQ(PlayerDataJson::Write(ReadOk(text)), text);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerDataJsonTest, AbsentIdsAreWrittenAsNull) {
    // An id that is absent stays distinct from an empty string in the record and comes out as
    // null. Reading that null and writing again must give the same text, so the form is stable
    // after the first write.
    const PlayerData p = ReadOk(R"({"Towers":[{"positionId":1,"hero":{"stage":1}}]})");
    const std::string text = PlayerDataJson::Write(p);
    EXPECT_NE(text.find(R"("Towers":[{"id":null,"positionId":1,"hero":{"id":null,"stage":1}}])"), std::string::npos) << text;
    EXPECT_EQ(PlayerDataJson::Write(ReadOk(text)), text);
}

TEST_F(PlayerDataJsonTest, UnusualNumberAndDateFormsReadAsMeant) {
    eng::LogCapture log;
    // A number counts as an integer by its value, not its spelling: 1e1 is 10, 1e3 is 1000 and
    // -2E0 is -2. The date has no offset and nine fraction digits, two more than a tick can hold.
    const PlayerData p = ReadOk(
        R"({"Level":3.0,"MannaLevel":1e1,"Resources":{"gold":1e3,"gem":-2E0},"RegistredTime":"2024-03-05T13:20:30.123456789",)"
        R"("Towers":[{"id":"t","positionId":2.0,"hero":{"id":"h","stage":1.0e0}}]})");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(p.Level, 3);
    EXPECT_EQ(p.MannaLevel, 10);
    EXPECT_EQ(p.Resources, (std::map<std::string, int>{{"gem", -2}, {"gold", 1000}}));
    // The missing offset is taken from the local zone. The surplus digits are cut off, not
    // rounded: .123456789 gives .1234567, where rounding would give .1234568.
    EXPECT_EQ(p.RegistredTime.ToString(), "2024-03-05T13:20:30.1234567+03:00");
    ASSERT_EQ(p.Towers.size(), 1u);
    EXPECT_EQ(p.Towers[0]->positionId, 2);
    EXPECT_EQ(p.Towers[0]->hero->stage, 1);
}

TEST_F(PlayerDataJsonTest, AbsentOrNullMembersKeepTheNewRecordValues) {
    // A null member is treated like an absent one, so both texts must give the same record and
    // neither may count as a fault.
    for (const char* text : {"{}", R"({"Level":null,"RegistredTime":null,"Resources":null,"Timers":null,)"
                                   R"("Towers":null,"Tutorials":null,"Bestiary":null,"MannaLevel":null})"}) {
        // The default registration time is the moment of reading, so it can only be checked as
        // lying between two clock readings taken around the call.
        const auto before = DateTime::Now().Utc();
        const PlayerData p = ReadOk(text);
        const auto after = DateTime::Now().Utc();
        EXPECT_EQ(p.Level, 0);
        EXPECT_EQ(p.Resources, (std::map<std::string, int>{{"gold", 0}})) << text;
        EXPECT_GE(p.RegistredTime.Utc(), before);
        EXPECT_LE(p.RegistredTime.Utc(), after);
        EXPECT_TRUE(p.Timers.empty() && p.Towers.empty() && p.Tutorials.empty() && p.Bestiary.empty());
        EXPECT_EQ(p.MannaLevel, 0);
    }
    // An empty tower object takes place 0 by default. The other two name places 1 and 2, so no two
    // towers collide and nothing has to be moved.
    const PlayerData p = ReadOk(R"({"Resources":{},"Towers":[{},{"positionId":1,"hero":{}},{"positionId":2,"hero":null}]})");
    EXPECT_TRUE(p.Resources.empty());  // a map from the text replaces the new record's
    ASSERT_EQ(p.Towers.size(), 3u);
    EXPECT_EQ(p.Towers[0]->id, std::nullopt);
    EXPECT_EQ(p.Towers[0]->positionId, 0);
    EXPECT_FALSE(p.Towers[0]->hero);
    ASSERT_TRUE(p.Towers[1]->hero);
    EXPECT_EQ(p.Towers[1]->hero->id, std::nullopt);
    EXPECT_EQ(p.Towers[1]->hero->stage, 0);
    EXPECT_FALSE(p.Towers[2]->hero);
}

// Three kinds of refusal: text that does not parse, numbers too large for a double, and valid JSON
// whose top level is not an object, including a profile wrapped in a string. The reason comes back
// in the result and nothing is logged, which leaves the reporting to the caller.
TEST_F(PlayerDataJsonTest, TextThatIsNotAJsonObjectGivesAnErrorNotARecord) {
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "not valid JSON"},
        {R"({"Level":3,"Resources":{"gold")", "not valid JSON"},
        {"player", "not valid JSON"},
        {R"({"Level":1e999})", "not readable JSON"},
        {R"({"Resources":{"gold":-1e400}})", "not readable JSON"},
        {"\"{\\\"Level\\\":1}\"", "not a JSON object"},
        {"[]", "not a JSON object"},
        {"null", "not a JSON object"},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        const PlayerDataReadResult r = PlayerDataJson::Read(c.text);
        EXPECT_FALSE(r.player.has_value()) << c.text;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " -> " << r.error;
        EXPECT_TRUE(log.Lines().empty()) << c.text;
    }
}

// Whatever cannot be read costs only itself; the rest of the profile stands.
TEST_F(PlayerDataJsonTest, AValueThatCannotBeReadIsLeftOutWithAnError) {
    // Each text holds exactly one fault, so the loop can insist on exactly one error. Wrong types
    // are not converted: "3" and true are no integers, and 3000000000 is above the 32-bit maximum
    // of 2147483647. Where a tower is tested beside an empty one it names place 1, because the
    // empty one takes place 0 and a clash would log a second error.
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"Level":"3"})", "\"Level\" is not a 32-bit integer; read as 0"},
        {R"({"Level":1.5})", "\"Level\" is not a 32-bit integer"},
        {R"({"Level":3000000000})", "\"Level\" is not a 32-bit integer"},
        {R"({"MannaLevel":true})", "\"MannaLevel\" is not a 32-bit integer"},
        {R"({"RegistredTime":12})", "\"RegistredTime\" is not a string; read as now"},
        {R"({"RegistredTime":"yesterday"})", "\"RegistredTime\" is not a date and time"},
        {R"({"Resources":[]})", "\"Resources\" is not an object; read as 0 gold"},
        {R"({"Resources":{"gold":"250","gem":3}})", "\"Resources\" entry \"gold\" is not a 32-bit integer; entry left out"},
        {R"({"Resources":{"gold":null,"gem":3}})", "\"Resources\" entry \"gold\" is not a 32-bit integer"},
        {R"({"Timers":{"acceleration":300}})", "\"Timers\" entry \"acceleration\" is not a string"},
        {R"({"Timers":{"acceleration":"5 minutes"}})", "\"Timers\" entry \"acceleration\" is not a time span"},
        {R"({"Towers":{}})", "\"Towers\" is not an array; read as none"},
        {R"({"Towers":[1]})", "\"Towers\"[0] is not an object; tower left out"},
        {R"({"Towers":[{},{"id":5,"positionId":1}]})", "\"Towers\"[1].id is not a string; read as null"},
        {R"({"Towers":[{"positionId":"0"}]})", "\"Towers\"[0].positionId is not a 32-bit integer; read as 0"},
        {R"({"Towers":[{"hero":"melee_1"}]})", "\"Towers\"[0].hero is not an object; the tower is read without a hero"},
        {R"({"Towers":[{"hero":{"stage":2.5}}]})", "\"Towers\"[0].hero.stage is not a 32-bit integer"},
        {R"({"Tutorials":{"play":1}})", "\"Tutorials\" entry \"play\" is not true or false"},
        {R"({"Bestiary":{"Larva":"true"}})", "\"Bestiary\" entry \"Larva\" is not true or false"},
    };
    // The errors are expected, so they are kept off the console; the capture in the loop still
    // records them.
    eng::Log::SetEcho(false);
    for (const Case& c : cases) {
        eng::LogCapture log;
        const PlayerDataReadResult r = PlayerDataJson::Read(c.text);
        // This is what separates a repair from a refusal: a record is returned, and the repaired
        // flag tells the caller that it differs from the stored text.
        ASSERT_TRUE(r.player.has_value()) << c.text << " -> " << r.error;
        EXPECT_TRUE(r.repaired) << c.text;
        ASSERT_EQ(log.Errors().size(), 1u) << c.text;
        EXPECT_TRUE(log.Contains(c.error)) << c.text << " -> " << log.Errors()[0];
        // What could be read is there, and the result writes a text that reads without repair.
        if (c.text.find("gem") != std::string::npos) {
            // An unreadable entry is dropped, not replaced by the default gold, so "gem" is the
            // only one left.
            EXPECT_EQ(r.player->Resources, (std::map<std::string, int>{{"gem", 3}}));
        }
        // The search matches arrays that start with an object. For these, a bad id, place or hero
        // must not cost the tower itself; the [1] case does lose its tower and is not matched.
        if (c.text.find("Towers\":[{") != std::string::npos) {
            EXPECT_FALSE(r.player->Towers.empty()) << c.text;
        }
        // Writing the repaired record settles the matter: the next read finds nothing more to
        // repair.
        EXPECT_FALSE(PlayerDataJson::Read(PlayerDataJson::Write(*r.player)).repaired) << c.text;
    }
    eng::Log::SetEcho(true);
}

TEST_F(PlayerDataJsonTest, IndexValuesAreMadeSafeWithAnErrorEach) {
    eng::Log::SetEcho(false);
    eng::LogCapture log;
    // Places that are valid and not yet taken are settled first, for the whole list: a keeps 0, e
    // keeps 4 and g keeps 2. Then the rest are placed in list order: b gets 1, and c gets 3
    // because 2 already belongs to g further down. Nothing is left for d and f. Moving towers in a
    // single pass would give c place 2 and push g out of its own.
    const PlayerDataReadResult r = PlayerDataJson::Read(
        R"({"Level":-2,"MannaLevel":-1,"Towers":[{"id":"a","positionId":0,"hero":{"id":"h","stage":-3}},)"
        R"({"id":"b","positionId":5},{"id":"c","positionId":-1},{"id":"d","positionId":0},{"id":"e","positionId":4},)"
        R"({"id":"f"},{"id":"g","positionId":2}]})");
    eng::Log::SetEcho(true);
    ASSERT_TRUE(r.player);
    EXPECT_TRUE(r.repaired);
    const PlayerData& p = *r.player;
    EXPECT_EQ(p.Level, 0);
    EXPECT_EQ(p.MannaLevel, 0);
    EXPECT_EQ(p.Towers[0]->hero->stage, 0);
    // List order stands; towers off the column or on a taken place move to the lowest free
    // place, an absent place being 0; the one for which no place is left is left out.
    std::vector<std::pair<std::string, int>> towers;
    for (const auto& t : p.Towers) towers.emplace_back(t->id.value_or("null"), t->positionId);
    EXPECT_EQ(towers, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}, {"c", 3}, {"e", 4}, {"g", 2}}));
    const auto errors = log.Errors();
    // Two negative levels, one negative stage, two moved towers and two left out make seven
    // errors, one for each repair.
    ASSERT_EQ(errors.size(), 7u);
    for (const char* fragment : {"\"Level\" is negative (-2)", "\"MannaLevel\" is negative (-1)",
                                 "\"Towers\"[0].hero.stage is negative (-3)",
                                 "\"Towers\"[1] (\"b\") has positionId 5 outside 0..4; moved to place 1",
                                 "\"Towers\"[2] (\"c\") has positionId -1 outside 0..4; moved to place 3",
                                 "\"Towers\"[3] (\"d\") has positionId 0 of another tower; every place is taken, tower left out",
                                 "\"Towers\"[5] (\"f\") has positionId 0 of another tower; every place is taken"}) {
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
    }
}

}  // namespace
