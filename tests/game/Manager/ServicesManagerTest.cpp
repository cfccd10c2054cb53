// The registry: keys by the static type's short name, the three messages to the letter, null
// entries, and cached lookups that follow every change.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Manager/ServicesManager.h"

namespace {

// The services here have no work to do. The registry tests use only their types, whose names
// become the keys, and their addresses.
struct FakeService : IService {
    eng::Routine Init(ProgressCallback) override { co_return; }
};
struct WarmupManager : IService {
    eng::Routine Init(ProgressCallback) override { co_return; }
};
namespace other {
// Same short name as the FakeService above but an unrelated type, for the test of clashing keys.
struct FakeService : IService {
    eng::Routine Init(ProgressCallback) override { co_return; }
};
}  // namespace other

class Registry : public ::testing::Test {
protected:
    void SetUp() override { services.Init(); }
    // Instance points at a member of this fixture, so it has to be cleared before the member is
    // destroyed.
    void TearDown() override { ServicesManager::Instance = nullptr; }
    ServicesManager services;
    eng::LogCapture capture;
};

TEST_F(Registry, InitMakesItTheInstance) { EXPECT_EQ(ServicesManager::Instance, &services); }

TEST_F(Registry, SecondRegistrationIsRefusedAndTheFirstStays) {
    FakeService a, b;
    services.Register<FakeService>(&a);
    services.Register<FakeService>(&b);
    // Tried again to show that each refused registration logs its own error, not just the first.
    services.Register<FakeService>(&b);
    EXPECT_EQ(services.Get<FakeService>(), &a);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Service 'FakeService' is already registered",
                                                          "Service 'FakeService' is already registered"}));
}

TEST_F(Registry, MissingServiceLogsThenThrows) {
    // Caught by hand and not with EXPECT_THROW, so that the message can be compared with the
    // logged line. Both have the same text.
    try {
        services.Get<WarmupManager>();
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "There is no 'WarmupManager' service");
    }
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"There is no 'WarmupManager' service"}));
}

// A null entry counts as registered: Get returns null where an unregistered type would throw, and
// only the first Get logs the error.
TEST_F(Registry, NullEntryGetsTheMissingServiceErrorOnceAndNull) {
    services.Register<FakeService>(nullptr);  // a scene reference that did not resolve
    EXPECT_EQ(services.Get<FakeService>(), nullptr);
    EXPECT_EQ(services.Get<FakeService>(), nullptr);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"There is no 'FakeService' service"}));
}

TEST_F(Registry, CachedLookupsFollowEveryChangeAndEveryRegistry) {
    FakeService a;
    // A failed lookup must not be remembered, or the registration on the next line would go
    // unnoticed.
    EXPECT_THROW(services.Get<FakeService>(), std::logic_error);
    services.Register<FakeService>(&a);
    EXPECT_EQ(services.Get<FakeService>(), &a);
    EXPECT_EQ(services.Get<FakeService>(), &a);

    // Never made the instance, so both registries are used directly. The lookups alternate between
    // them because a cache shared by type alone would return the wrong service.
    ServicesManager other;
    FakeService b;
    other.Register<FakeService>(&b);
    EXPECT_EQ(other.Get<FakeService>(), &b);
    EXPECT_EQ(services.Get<FakeService>(), &a);
    EXPECT_EQ(other.Get<FakeService>(), &b);

    services.Unregister<FakeService>(&a);
    EXPECT_THROW(services.Get<FakeService>(), std::logic_error);
    // One error from the lookup before registration and one from the lookup after removal.
    EXPECT_EQ(capture.Errors().size(), 2u) << "each Get of a missing service is an error";
}

TEST_F(Registry, KeyIsTheShortNameSoNamespacesClashAsBadCast) {
    FakeService a;
    services.Register<FakeService>(&a);
    // The entry is found under 'FakeService', but it holds the other type, so the failure is a bad
    // cast and not the logic_error of a missing service.
    EXPECT_THROW(services.Get<other::FakeService>(), std::bad_cast);
}

TEST_F(Registry, UnregisterMissingOnlyInforms) {
    FakeService a;
    services.Unregister<FakeService>(&a);
    EXPECT_EQ(capture.Infos(), (std::vector<std::string>{"Service 'FakeService' not yet registered"}));
    EXPECT_TRUE(capture.Errors().empty());
    services.Register<FakeService>(&a);
    // Removal goes by type alone, so even a null argument takes out the entry for &a.
    services.Unregister<FakeService>(nullptr);  // the argument is not compared
    EXPECT_THROW(services.Get<FakeService>(), std::logic_error);
}

}  // namespace
