// The health and shield rules as one table: each case starts a component, applies operations and
// compares the events raised, in order, and the values left.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "game/Components/HealthComponent.h"

namespace {

// Checks the damage, healing and shield rules by recording events as text and comparing the whole
// sequence. HealthFixture starts a component from given fields, then its listeners append one
// string per event; Num keeps the numbers short, such as 50 instead of 50.000000. Each HealthCase
// supplies starting values, an operation and the expected result, and a single HealthRules body
// runs them all. Two separate tests cover what the strings do not show: who is remembered as
// instigator, and that the death listener runs during the hit.
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

struct HealthFixture {
    eng::World world;
    // Members are initialised in declaration order, so world has to stay above this one, whose
    // initialiser creates an object in it.
    eng::GameObject& attacker = world.CreateObject("Attacker");
    HealthComponent* health = nullptr;
    std::vector<std::string> events;

    HealthFixture(int startHealth, bool hasShield, int startShield) {
        eng::GameObject& o = world.CreateObject("Target");
        o.SetActive(false);  // authored fields are in place before creation runs
        health = &o.AddComponent<HealthComponent>();
        eng::Json fields = {{"startHealth", startHealth}, {"hasShield", hasShield}, {"startShieldHealth", startShield}};
        eng::LoadContext ctx("test");
        eng::Fields f(fields, ctx, "HealthComponent");
        health->Visit(f);
        o.SetActive(true);
        // Listeners are added after activation, so anything raised while the component starts is
        // not recorded and each case begins with an empty list. They capture this, so the fixture
        // must not be copied or moved.
        health->onChanged.AddListener([this](float c, float m) { events.push_back("changed " + Num(c) + "/" + Num(m)); });
        health->onShieldChanged.AddListener(
            [this](float c, float m) { events.push_back("shield " + Num(c) + "/" + Num(m)); });
        health->onTakedDamage.AddListener([this](eng::GameObject* by, float d) {
            // A hit without an attacker is recorded as the damage alone.
            events.push_back("damage " + Num(d) + (by ? " by " + by->Name() : ""));
        });
        health->onDead.AddListener([this] { events.push_back("dead"); });
    }
    void Hit(float damage) { health->TakeDamage(&attacker, damage); }
};

// One row of the table. The list of events has to be complete and in order, because the vectors
// are compared whole; health and shield are the values left after act.
struct HealthCase {
    const char* name;
    int startHealth;
    bool hasShield;
    int startShield;
    std::function<void(HealthFixture&)> act;
    std::vector<std::string> events;
    float health;
    float shield;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // the raw bytes of the struct.
    friend void PrintTo(const HealthCase& c, std::ostream* os) { *os << c.name; }
};

class HealthRules : public ::testing::TestWithParam<HealthCase> {};

TEST_P(HealthRules, EventsAndValues) {
    const HealthCase& c = GetParam();
    HealthFixture f(c.startHealth, c.hasShield, c.startShield);
    c.act(f);
    EXPECT_EQ(f.events, c.events);
    EXPECT_FLOAT_EQ(f.health->CurrentHealth(), c.health);
    EXPECT_FLOAT_EQ(f.health->CurrentShieldHealth(), c.shield);
}

INSTANTIATE_TEST_SUITE_P(
    HealthComponent, HealthRules,
    ::testing::Values(
        HealthCase{"ShieldTakesTheWholeHit", 100, true, 30, [](HealthFixture& f) { f.Hit(50); },
                   {"shield 0/30", "damage 50 by Attacker"}, 100, 0},
        HealthCase{"EmptiedShieldLetsHitsThrough", 100, true, 30,
                   [](HealthFixture& f) {
                       // The shield of 30 takes the first hit whole: the 20 beyond it are dropped
                       // and health stays at 100. The second hit finds the shield at 0 and leaves
                       // 100 - 50 = 50.
                       f.Hit(50);
                       f.Hit(50);
                   },
                   {"shield 0/30", "damage 50 by Attacker", "changed 50/100", "damage 50 by Attacker"}, 50, 0},
        HealthCase{"ExactKillRaisesDeadOnceAfterTheOthers", 40, false, 0,
                   [](HealthFixture& f) {
                       // 40 - 40 = 0 kills, with "dead" as the last event. The second hit meets a
                       // dead component and adds nothing.
                       f.Hit(40);
                       f.Hit(10);
                   },
                   {"changed 0/40", "damage 40 by Attacker", "dead"}, 0, 0},
        HealthCase{"OverkillStopsAtZero", 40, false, 0, [](HealthFixture& f) { f.Hit(100); },
                   {"changed 0/40", "damage 100 by Attacker", "dead"}, 0, 0},
        HealthCase{"AddStopsAtFull", 100, false, 0,
                   [](HealthFixture& f) {
                       // 100 - 30 = 70, and 70 + 500 stops at the maximum of 100.
                       f.Hit(30);
                       f.health->Add(500);
                   },
                   {"changed 70/100", "damage 30 by Attacker", "changed 100/100"}, 100, 0},
        HealthCase{"AddRevivesTheDead", 10, false, 0,
                   [](HealthFixture& f) {
                       // Any health above zero makes hits count again: 0 + 3 = 3, then 3 - 1 = 2.
                       // The maximum stays 10 throughout.
                       f.Hit(10);
                       f.health->Add(3);
                       f.Hit(1);
                   },
                   {"changed 0/10", "damage 10 by Attacker", "dead", "changed 3/10", "changed 2/10",
                    "damage 1 by Attacker"},
                   2, 0},
        HealthCase{"SetRaisesNothing", 100, false, 0, [](HealthFixture& f) { f.health->Set(250); }, {}, 250, 0},
        HealthCase{"InitWithoutShieldRaisesHealthOnly", 100, false, 20,
                   [](HealthFixture& f) {
                       // Set is silent, but Init then reports 60/60 and not 60/100, so the value
                       // set has also become the maximum. The shield value of 20 is kept, yet
                       // raises no event while hasShield is false.
                       f.health->Set(60);
                       f.health->Init();
                   },
                   {"changed 60/60"}, 60, 20},
        HealthCase{"InitRefillsTheShield", 100, true, 20,
                   [](HealthFixture& f) {
                       // The hit empties the shield, 20 - 20 = 0, and Init brings it back to its
                       // starting 20.
                       f.Hit(20);
                       f.health->Init();
                   },
                   {"shield 0/20", "damage 20 by Attacker", "changed 100/100", "shield 20/20"}, 100, 20},
        HealthCase{"SetShieldTurnsTheShieldOn", 100, false, 0,
                   [](HealthFixture& f) {
                       // 15 - 10 = 5, then the second hit takes the last 5 and its other 5 are
                       // lost. Only the third reaches health: 100 - 10 = 90.
                       f.health->SetShield(15);
                       f.Hit(10);
                       f.Hit(10);
                       f.Hit(10);
                   },
                   {"shield 15/15", "shield 5/15", "damage 10 by Attacker", "shield 0/15", "damage 10 by Attacker",
                    "changed 90/100", "damage 10 by Attacker"},
                   90, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HealthComponent, InstigatorIsTheLastLiveHit) {
    HealthFixture f(10, false, 0);
    EXPECT_EQ(f.health->Instigator(), nullptr);
    f.health->TakeDamage(nullptr, 1);
    EXPECT_EQ(f.health->Instigator(), nullptr);
    // One point is already gone, so 9 is an exact kill; the killing hit still records its
    // attacker.
    f.Hit(9);
    EXPECT_EQ(f.health->Instigator(), &f.attacker);
    // A hit on a dead component changes nothing, not even the instigator.
    eng::GameObject& other = f.world.CreateObject("Other");
    f.health->TakeDamage(&other, 5);
    EXPECT_EQ(f.health->Instigator(), &f.attacker);
}

TEST(HealthComponent, DeadListenerRunsInsideTheHit) {
    HealthFixture f(5, false, 0);
    bool deadSeen = false;
    f.health->onDead.AddListener([&] { deadSeen = true; });
    f.Hit(5);
    // Read straight after the hit with no frame stepped, so a listener call put off to a later
    // frame would fail here.
    EXPECT_TRUE(deadSeen);
    EXPECT_TRUE(f.health->IsDead());
}

}  // namespace
