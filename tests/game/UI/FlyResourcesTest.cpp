// The flying-reward marker: a flight's frames and landing, the order of onFinish and the credit,
// a paused flight, a destination destroyed in flight, the model table, and an id without a model
// (credited inside Fly, and its late listener gone before the marker's next loan).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Manager/PoolManager.h"
#include "game/UI/FlyResources.h"
#include "game/UI/FlyResourcesFixture.h"

namespace {

const char* const kLinear = R"({"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]})";

class FlyResourcesTest : public ProfileWorld {
protected:
    void SetUp() override {
        ProfileWorld::SetUp();
        pools = &world.CreateObject("Pools").AddComponent<PoolManager>();
        services.Register<PoolManager>(pools);
        purse = &world.CreateObject("Purse").GetTransform();
        purse->SetPosition({10, 5, 0});
    }

    // A pool of one marker (so every loan is the same one) with the given models.
    FlyResources* Marker(const char* resourcesList = R"([{"ID": "gold", "Model": "Marker/Gold"}])") {
        eng::Json tree = eng::Json::parse(std::string(R"({"name": "Marker", "components": [
            {"type": "FlyResources", "resourcesList": )") + resourcesList + R"(, "flyAnimations": [)" + kLinear +
                                          R"(]}], "children": [{"name": "Gold"}, {"name": "Coin"}]})");
        auto prefab = std::make_shared<eng::Prefab>(eng::Prefab{"test/marker.json", tree});
        pools->FlyResourcePool() = PoolManager::PoolItem<FlyResources>(prefab, 1);
        pools->FlyResourcePool().Init(&pools->GetTransform());
        return pools->GetFlyResource();
    }
    eng::GameObject* Model(FlyResources* marker, const char* name) {
        for (eng::Transform* child : marker->GetTransform().Children())
            if (child->GetGameObject().Name() == name) return &child->GetGameObject();
        return nullptr;
    }
    bool Lent(FlyResources* marker) { return marker->GetGameObject().ActiveSelf(); }

    // Each raise of onFinish with the gold count the profile held at that moment.
    struct Heard {
        int value;
        int goldThen;
        int64_t frame;
    };
    void Listen(FlyResources* marker, std::vector<Heard>& heard) {
        marker->onFinish.AddListener(
            [this, &heard](int v) { heard.push_back({v, player.GetResourceCount("gold"), eng::Time::FrameCount()}); });
    }

    PoolManager* pools = nullptr;
    eng::Transform* purse = nullptr;
};

TEST_F(FlyResourcesTest, FlightMovesEveryFrameThenLandsOnceAndCredits) {
    FlyResources* marker = Marker();
    std::vector<Heard> heard;
    marker->Fly({0, 0}, purse, 7, 0.8f, "gold");
    Listen(marker, heard);  // as the enemy registry does: right after the call
    EXPECT_TRUE(Model(marker, "Gold")->ActiveSelf());
    int64_t start = eng::Time::FrameCount();

    // One move a frame while less than 0.8 s of game time has passed (48 or 49 frames of
    // 1/60 s, as the float sum falls), the last one onto the target, and the landing the frame after.
    std::vector<eng::Vec3> moves{marker->GetTransform().Position()};
    EXPECT_GT(moves[0].x, 0);  // the first step runs inside Fly
    while (heard.empty() && moves.size() < 100) {
        if (moves.size() == 20) purse->SetPosition({12, 6, 0});  // a moving target is followed
        int goldBefore = player.GetResourceCount("gold");
        world.StepFrames(1);
        if (heard.empty()) {
            EXPECT_EQ(goldBefore, player.GetResourceCount("gold"));
            EXPECT_GT(marker->GetTransform().Position().x, moves.back().x) << moves.size();
            moves.push_back(marker->GetTransform().Position());
        }
    }
    int64_t landed = eng::Time::FrameCount() - start;
    EXPECT_GE(landed, 48);
    EXPECT_LE(landed, 49);
    EXPECT_EQ(moves.size(), size_t(landed));
    EXPECT_NEAR(moves.back().x, 12, 1e-5);
    EXPECT_NEAR(moves.back().y, 6, 1e-5);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].value, 7);
    EXPECT_EQ(heard[0].goldThen, 250);  // onFinish comes before the credit
    EXPECT_EQ(player.GetResourceCount("gold"), 257);
    EXPECT_FALSE(Lent(marker));
    EXPECT_FALSE(Model(marker, "Gold")->ActiveSelf());
    EXPECT_EQ(marker->onFinish.ListenerCount(), 0u);

    world.StepFrames(60);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(player.GetResourceCount("gold"), 257);
}

TEST_F(FlyResourcesTest, NoDurationLandsInsideFly) {
    for (float duration : {0.0f, -1.0f}) {
        FlyResources* marker = Marker();
        std::vector<Heard> heard;
        Listen(marker, heard);
        int gold = player.GetResourceCount("gold");
        marker->Fly({3, 1}, purse, 4, duration, "gold");
        ASSERT_EQ(heard.size(), 1u) << duration;
        EXPECT_EQ(heard[0].goldThen, gold);
        EXPECT_EQ(player.GetResourceCount("gold"), gold + 4);
        EXPECT_FALSE(Lent(marker));
    }
}

TEST_F(FlyResourcesTest, PausedFlightHoldsStill) {
    FlyResources* marker = Marker();
    marker->Fly({0, 0}, purse, 1, 0.8f, "gold");
    world.StepFrames(10);
    eng::Time::SetTimeScale(0);
    world.StepFrames(1);
    eng::Vec3 held = marker->GetTransform().Position();
    world.StepFrames(120);
    EXPECT_EQ(marker->GetTransform().Position(), held);
    EXPECT_TRUE(Lent(marker));
    eng::Time::SetTimeScale(1);
    world.StepFrames(60);
    EXPECT_FALSE(Lent(marker));
    EXPECT_EQ(player.GetResourceCount("gold"), 251);
}

TEST_F(FlyResourcesTest, DestroyedDestinationIsStillLandedOnWhereItLastStood) {
    FlyResources* marker = Marker();
    marker->Fly({0, 0}, purse, 1, 0.8f, "gold");
    world.StepFrames(10);
    purse->SetPosition({8, 4, 0});
    world.StepFrames(1);
    world.Destroy(purse->GetGameObject());
    eng::Vec3 before = marker->GetTransform().Position();
    world.StepFrames(1);
    EXPECT_GT(marker->GetTransform().Position().x, before.x) << "still on its way";
    eng::Vec3 last;
    for (int i = 0; i < 60 && Lent(marker); ++i) {
        last = marker->GetTransform().Position();
        world.StepFrames(1);
    }
    EXPECT_FALSE(Lent(marker));
    EXPECT_NEAR(last.x, 8, 1e-5);
    EXPECT_NEAR(last.y, 4, 1e-5);
    EXPECT_EQ(player.GetResourceCount("gold"), 251);
}

TEST_F(FlyResourcesTest, FirstModelOfAnIdFliesAndEveryModelIsHidden) {
    FlyResources* marker =
        Marker(R"([{"ID": "gold", "Model": "Marker/Gold"}, {"ID": "gold", "Model": "Marker/Coin"}])");
    marker->Fly({0, 0}, purse, 1, 0.8f, "gold");
    EXPECT_TRUE(Model(marker, "Gold")->ActiveSelf());
    EXPECT_FALSE(Model(marker, "Coin")->ActiveSelf());
}

TEST_F(FlyResourcesTest, IdWithoutModelCreditsAtOnceAndItsLateListenerIsGoneForTheNextLoan) {
    FlyResources* marker = Marker();
    std::vector<Heard> early, late, next;
    Listen(marker, early);
    eng::LogCapture log;
    marker->Fly({0, 0}, purse, 5, 0.8f, "manna");
    EXPECT_TRUE(log.Contains("Fly resources doesnt has: manna"));
    EXPECT_EQ(early.size(), 1u);
    EXPECT_EQ(player.GetResourceCount("manna"), 5);
    EXPECT_FALSE(Lent(marker));
    Listen(marker, late);  // after Fly returned: it hears nothing

    FlyResources* again = pools->GetFlyResource();
    ASSERT_EQ(again, marker);
    again->Fly({0, 0}, purse, 3, 0.8f, "gold");
    Listen(again, next);
    world.StepFrames(60);
    EXPECT_EQ(next.size(), 1u);
    EXPECT_TRUE(late.empty());
    EXPECT_EQ(early.size(), 1u);
    EXPECT_EQ(player.GetResourceCount("gold"), 253);
}

}  // namespace
