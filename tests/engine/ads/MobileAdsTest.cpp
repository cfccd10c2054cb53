// The desktop ads library: answers come a few frames later on the frame loop, a shown ad is
// spent, and the house ad shows an authored card in the player's language with a countdown in
// real time (the game stands still meanwhile); the card file is checked field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/ads/AdsSystem.h"
#include "engine/ads/HouseAdCards.h"
#include "engine/ads/MobileAds.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;
using namespace eng::ads;

// Steps the ads library by hand: the ads are installed into a bare world, and their callbacks
// arrive only as a test steps its frames. The library's state is static, so it is reset both
// before and after each test to keep one test's ads out of the next.
class HouseAds : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        MobileAds::Reset();
        InstallAds(world);
    }
    void TearDown() override { MobileAds::Reset(); }
    // The object and its Text must exist, as neither lookup is checked; assert that the card is up
    // before calling this.
    std::string TextOf(const std::string& path) { return world.Find(path)->GetComponent<Text>()->GetText(); }

    // Declared before the world, so it is destroyed after it.
    LogCapture log;
    World world;
};

TEST_F(HouseAds, AnswersComeLaterAndAShownAdIsSpent) {
    bool initialised = false;
    MobileAds::Initialize([&] { initialised = true; });
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit", [&](std::shared_ptr<RewardedAd> loaded, std::optional<AdError>) { ad = loaded; });
    // Nothing may be answered inside the call itself; callers can rely on finishing their own
    // set-up first.
    EXPECT_FALSE(initialised);
    EXPECT_FALSE(ad);
    world.StepFrames(5);
    ASSERT_TRUE(initialised);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    int rewards = 0, paid = 0, closed = 0;
    ad->onAdPaid.AddListener([&](AdValue) { ++paid; });
    ad->onAdFullScreenContentClosed.AddListener([&] { ++closed; });
    ad->Show([&](Reward) { ++rewards; });
    // The ad is spent as soon as Show returns, before a frame has run or the reward is paid.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(MobileAds::IsShowing());
    // At 60 frames a second the countdown takes 5 * 60 = 300 frames; the other five leave room for
    // the closing callbacks.
    world.StepFrames(5 * 60 + 5);  // the default countdown of five seconds
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(MobileAds::IsShowing());
    // Added only now, so it counts the second Show alone. That one must report a failure and leave
    // the reward count at 1.
    int failed = 0;
    ad->onAdFullScreenContentFailed.AddListener([&](AdError) { ++failed; });
    ad->Show([&](Reward) { ++rewards; });
    world.StepFrames(2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAds, CardInThePlayersLanguageAndACountdownInRealTime) {
    MobileAds::SetLanguage("tr-TR");
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("unit", [&](std::shared_ptr<InterstitialAd> loaded, std::optional<AdError>) { ad = loaded; });
    world.StepFrames(5);
    ASSERT_TRUE(ad);
    // With the time scale at 0 game time stands still, so a countdown driven by it would stay at
    // "5".
    Time::SetTimeScale(0);
    double gameTime = Time::GameTime();
    ad->Show();
    world.StepFrames(1);
    ASSERT_TRUE(world.Find("HouseAd"));
    std::string title = TextOf("HouseAd/Card/Title");
    LogCapture ignore;
    LoadContext context(HouseAdCards::kFile);
    // The test does not choose which card is shown, so the title is looked up among the Turkish
    // titles of all the cards read.
    std::vector<std::string> turkish;
    for (const HouseAdCard& card : HouseAdCards::Read(context)) turkish.push_back(card.title["tr-TR"]);
    EXPECT_NE(std::find(turkish.begin(), turkish.end(), title), turkish.end()) << title;
    EXPECT_EQ(TextOf("HouseAd/Card/Countdown"), "5");
    world.StepFrames(60);
    // 1 + 60 frames are about 1.02 s, which leaves about 3.98 s of the five: the label shows 4,
    // not the cut-off 3.
    EXPECT_EQ(TextOf("HouseAd/Card/Countdown"), "4");
    EXPECT_EQ(Time::GameTime(), gameTime);
}

// Check returns one line per problem, so comparing with an empty list prints the problems
// themselves when it fails.
TEST(HouseAdCardsCheck, AuthoredCardsAreSound) { EXPECT_EQ(HouseAdCards::Check(), std::vector<std::string>{}); }

TEST(HouseAdCardsCheck, NamesTheCardAndTheFieldThatIsWrong) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("swarm-house-ads-" + std::to_string(::getpid()));
    fs::create_directories(root / "ads");
    fs::create_directories(root / "sprites");
    // Gives the first card a sprite file that exists, so that only the second card's sprite is
    // reported.
    std::ofstream(root / "sprites" / "a.svg") << "<svg/>";
    // The first card is sound. The second has three faults: a sprite without a file, a title
    // without Turkish, and a body that is a plain string.
    std::ofstream(root / "ads" / "house_ads.json") << R"({"cards": [
      {"sprite": "sprites/a.svg", "title": {"en": "A", "ru-RU": "А", "tr-TR": "A"},
       "body": {"en": "B", "ru-RU": "Б", "tr-TR": "B"}},
      {"sprite": "sprites/missing.svg", "title": {"en": "A", "ru-RU": "А"}, "body": "B"}]})";
    // The content root is shared by the whole process, so it is put back before the expectations
    // run.
    std::string old = Content::Root();
    Content::SetRoot(root.string());
    LoadContext context(HouseAdCards::kFile);
    // Read leaves out the faulty card and returns one of the two, while Check names each of the
    // three faults.
    size_t sound = HouseAdCards::Read(context).size();
    std::vector<std::string> problems = HouseAdCards::Check();
    Content::SetRoot(old);
    fs::remove_all(root);
    EXPECT_EQ(sound, 1u);
    // Cards are numbered from 0, so cards[1] is the second. The whole list is compared, which
    // fixes the order of the messages as well as their wording.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "ads/house_ads.json: cards[1].sprite: no file \"sprites/missing.svg\"",
                            "ads/house_ads.json: cards[1].title.tr-TR: the text is missing",
                            "ads/house_ads.json: cards[1].body: must be an object of texts by language"}));
}

}  // namespace
