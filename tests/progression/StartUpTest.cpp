// The launch as a player meets it: the home screen's start routine and its
// loading bar, Play, the new-day resets and the play time at pause.
#include "PlayerDataFixture.h"

#include "app/HomeScene.h"
#include "board/WordData.h"
#include "features/AchievementCtrl.h"
#include "features/DailyGiftInit.h"
#include "features/Sound.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "progression/HomePageLoadingUI.h"
#include "progression/HomeScreen.h"
#include "progression/LevelMap.h"
#include "progression/TimeCtrl.h"
#include "sim/ServicesConfig.h"

#include <optional>

namespace {
// The settings key of the player's A/B group.
std::string GroupKey() {
    // The first start's wait ends once something is stored under this key, whoever stores it, so
    // tests that want no loading bar fill it before Launch().
    return CurrentGameData::curDifficultyNumber;
}

class StartUpTest : public PlayerDataTest {
protected:
    void SetUp() override {
        // The subscription below belongs to the loop that exists now. A test that replaces
        // game.loop has to call SetUp() again, or the device clock would stand still while the new
        // loop runs.
        PlayerDataTest::SetUp();
        // Time passes on the device as the loop runs, as in the driver.
        clockFollows = game.loop->frameStart.Subscribe([this] { game.clock->Advance(game.loop->DeltaTime()); });
    }

    Connection clockFollows;
    Sound* sound = nullptr;

    // Start() comes first because the scene is built from *data, and the sound component has to
    // exist to be handed to the scene. Nothing steps the loop after the scene is built, so callers
    // run the frames themselves.
    HomeScreen& Launch(int languageType = 0) {
        Start(languageType);
        sound = Node::Create("Sound")->AddComponent<Sound>();
        homeScreen = &BuildHomeScene(*data, GameManager::Instance(), nullptr, sound);
        return *homeScreen;
    }

    Node* Find(const std::string& path) { return game.loop->Find(path); }
    // Needs Launch() first, which sets homeScreen. The button counts as ready only when it is both
    // visible and pressable, since it may be in view before it accepts a press.
    bool PlayReady() const {
        return homeScreen->PlayButton->GetNode().ActiveInHierarchy() && homeScreen->PlayButton->IsInteractable();
    }

    // Runs frame by frame until `done` holds; the time it first held.
    template <typename Done> std::optional<double> TimeWhen(Done done, double limit = 20.0) {
        // The limit is a time on the loop's own clock, not a duration: with the default 20, a call
        // made at 15 seconds has 5 left. A frame runs before the first check, so a condition that
        // already holds is reported one frame later. Reaching the limit gives nullopt, which
        // callers assert on.
        while (game.loop->Time() < limit) {
            game.Frames(1);
            if (done()) {
                return game.loop->Time();
            }
        }
        return std::nullopt;
    }

    void SetDeviceClock(const std::string& local) {
        const auto date = LocalDateTime::ParseIso(local);
        ASSERT_TRUE(date);
        // Turns local wall time into UTC by taking off the offset: with an offset of 3600 seconds,
        // 23:59:50 local becomes 22:59:50 UTC. Anchor() then makes the game clock take over the
        // new time; without it only the device clock would have moved.
        game.clock->SetDeviceUtcMillis(date->WallSeconds() * 1000 - game.clock->UtcOffsetSeconds(0) * 1000LL);
        GameClock::Anchor();
    }

    HomeScreen* homeScreen = nullptr;
};

TEST_F(StartUpTest, FirstStartWaitsForTheGroupWithTheLoadingBar) {
    struct Case {
        const char* name;
        std::optional<ServiceOutcome> service; // how the A/B test service answers; none: a healthy one
        double groupStored;                    // > 0: the group is stored by hand then
        // Loop time at which the bar should be gone. It can be compared directly because each case
        // starts on a new loop. For the hand-stored group, 2.033 is the frame run before the
        // checks, the 2 seconds, and the frame that notices the group.
        double barEnds;
        std::string group;
    };
    const std::vector<Case> cases{{"healthy service", std::nullopt, -1.0, 0.083, "200514a"},
                                  {"unreachable service", ServiceOutcome::NotReady, -1.0, 8.0, "200514a"},
                                  {"failing service", ServiceOutcome::Failure, -1.0, 8.0, "200514a"},
                                  {"group stored after 2 seconds", ServiceOutcome::NotReady, 2.0, 2.033, "200514b"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture inside one test. The old world is taken down while its loop still
        // exists, and the new loop has to be in place before SetUp(), which subscribes to its
        // frameStart.
        TearDown();
        game.loop.reset();
        game.loop = std::make_unique<Loop>();
        SetUp();
        store->DeleteAll(); // a first start each time
        // The service settings are shared by the whole process, so the outcome set for the
        // previous case would otherwise carry over into this one.
        ServicesConfig::Shared().Clear();
        if (c.service) {
            ServicesConfig::Shared().Set("abtest", {*c.service, 0.05});
        }
        Launch();
        Node* bar = Find("HomeCanvas/HomePage/LoadingBar");
        auto* percentage = Find("HomeCanvas/HomePage/LoadingBar/PercentageText")->GetComponent<Text>();
        game.Frames(1);
        ASSERT_TRUE(bar->ActiveInHierarchy());
        EXPECT_FALSE(PlayReady());
        // The service stays unreachable in this case, so the bar can only end early because the
        // group has appeared in the store, not because an answer came.
        if (c.groupStored > 0) {
            game.Seconds(c.groupStored);
            store->SetString(GroupKey(), "200514b");
        } else if (c.barEnds > 4.0) {
            // Picks the two cases that wait the full 8 seconds. After 4 of them the bar stands at
            // half, 4 / 8 = 50%, and no group has been written yet: the fallback group comes only
            // when the wait runs out.
            game.Seconds(4.0);
            EXPECT_EQ(percentage->text, "50%");
            EXPECT_FALSE(store->HasKey(GroupKey()));
        }
        const auto ended = TimeWhen([bar] { return !bar->ActiveInHierarchy(); });
        ASSERT_TRUE(ended);
        EXPECT_NEAR(*ended, c.barEnds, 0.01);
        // With the service unreachable or failing, group A is expected here all the same, so a
        // player leaves the loading bar with a group even when no answer came.
        EXPECT_EQ(store->GetString(GroupKey()), c.group);
        // Play becomes pressable 0.4 seconds after the bar.
        const auto ready = TimeWhen([this] { return PlayReady(); });
        ASSERT_TRUE(ready);
        EXPECT_NEAR(*ready - *ended, 0.4, 0.05);
    }
    ServicesConfig::Shared().Clear();
}

TEST_F(StartUpTest, PlayersWithAGroupSkipTheBar) {
    struct Case {
        const char* key;
        std::string stored;
        std::string group;
    };
    // "difficultyNumber3" is the group key of an older version: such a player joins group A.
    for (const Case& c :
         std::vector<Case>{{"difficultyNumber3", "old", "200514a"}, {"difficultyNumber11", "200514c", "200514c"}}) {
        SCOPED_TRACE(c.key);
        TearDown();
        game.loop.reset();
        game.loop = std::make_unique<Loop>();
        SetUp();
        // Stored before Launch(), because the start routine decides from the store whether the bar
        // is needed.
        store->SetString(c.key, c.stored);
        Launch();
        Node* bar = Find("HomeCanvas/HomePage/LoadingBar");
        // The bar is checked on every frame up to the moment Play is ready, so showing it for a
        // single frame fails the test too.
        const auto ready = TimeWhen([&] {
            EXPECT_FALSE(bar->ActiveInHierarchy());
            return PlayReady();
        });
        ASSERT_TRUE(ready);
        EXPECT_NEAR(*ready, 1.4, 0.05);
        EXPECT_EQ(store->GetString(GroupKey()), c.group);
        EXPECT_TRUE(Find("HomeCanvas/HomePage/SettingButton")->ActiveInHierarchy());
    }
}

TEST_F(StartUpTest, EnergyRefillFollowsTheGroup) {
    // A known group keeps the start short and selects the values checked below. The starting
    // energy, 12, is expected to lie above the capacity, 8.
    store->SetString(GroupKey(), "200514a");
    Launch();
    ASSERT_TRUE(TimeWhen([this] { return PlayReady(); }));
    EXPECT_EQ(data->GameSettingData.strength.energy_fill_interval, 10);
    EXPECT_EQ(data->GameSettingData.strength.energy_initial, 12);
    EXPECT_EQ(data->GameSettingData.strength.energy_capacity, 8);
}

TEST_F(StartUpTest, PlayBuildsTheMapOnceAndShowsTheGiftEachTime) {
    store->SetString(GroupKey(), "200514a");
    Launch();
    ASSERT_TRUE(TimeWhen([this] { return PlayReady(); }));
    // A gift is due: level 12 reached, today's gift not claimed.
    for (int level = 2; level <= 12; ++level) {
        data->SetUnlockLevel(level);
    }
    auto* gift = game.loop->FindObjectOfType<DailyGiftInit>();
    auto* map = Find("MapCanvas/LevelMap")->GetComponent<LevelMap>();
    data->SetDailyGiftClaim(0);
    // Throws away what the launch and the unlocking logged, so the clicks counted at the end come
    // from the two presses alone.
    EventLog::Shared().TakeRecent();

    homeScreen->EnterGame();
    EXPECT_EQ(GameManager::Instance().totalLevel, data->GameSettingData.TotalLevel);
    EXPECT_EQ(map->builds, 1);
    EXPECT_EQ(gift->defaultOpenings, 1);
    EXPECT_FALSE(homeScreen->firstTime);
    EXPECT_TRUE(Find("MapCanvas/LevelMap")->ActiveInHierarchy());
    EXPECT_FALSE(Find("HomeCanvas/HomePage")->ActiveInHierarchy());
    game.Frames(1);
    const bool wordListsStarted = data->wordData != nullptr;
    EXPECT_TRUE(wordListsStarted);

    homeScreen->ShowHomePage();
    EXPECT_TRUE(Find("HomeCanvas/HomePage")->ActiveInHierarchy());
    // Zero serves as a marker: if the second press took the level count again, it would overwrite
    // it. In the same way builds has to stay at 1, while the gift opens a second time.
    GameManager::Instance().totalLevel = 0;
    homeScreen->EnterGame();
    EXPECT_EQ(map->builds, 1);
    EXPECT_EQ(gift->defaultOpenings, 2);
    EXPECT_EQ(GameManager::Instance().totalLevel, 0) << "the edition's level count is taken at the first press only";

    int clicks = 0;
    for (const auto& event : EventLog::Shared().TakeRecent()) {
        clicks += event.value("operationCode", "") == "word_play_click" ? 1 : 0;
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(StartUpTest, HomeAndMapRestBetweenTheNewDayChecks) {
    store->SetString(GroupKey(), "200514a");
    Launch();
    ASSERT_TRUE(TimeWhen([this] { return PlayReady(); }));
    game.Seconds(1.0);
    Loop& loop = *game.loop;
    // How long the loop can sleep before its next due work. More than 0.1 seconds means nothing
    // asks for a run on each frame; at most 2.0 means a periodic check is still scheduled.
    const auto restsUntil = [&loop] { return loop.NextDueTime() - loop.Time(); };
    EXPECT_GT(restsUntil(), 0.1) << "the home screen keeps the loop awake";
    EXPECT_LE(restsUntil(), 2.0);
    homeScreen->EnterGame();
    game.Seconds(3.0); // the word lists load
    EXPECT_GT(restsUntil(), 0.1) << "the map keeps the loop awake";
    EXPECT_LE(restsUntil(), 2.0);
}

TEST_F(StartUpTest, HomeBackgroundIsTheChaptersOrARandomBiblePicture) {
    Launch(4);
    const std::string bible = homeScreen->BGImage->sprite;
    // The picture is random, so only the form of its name is checked: rfind from position 0 is a
    // prefix test, the length allows one more character, and that has to be a digit from 1 to 9.
    EXPECT_EQ(bible.rfind("Bible/BG/bg0", 0), 0u) << bible;
    ASSERT_EQ(bible.size(), std::string("Bible/BG/bg01").size());
    EXPECT_TRUE(bible.back() >= '1' && bible.back() <= '9');
    EXPECT_TRUE(Find("HomeCanvas/HomePage/Titles/Title_Bible")->ActiveSelf());
    EXPECT_FALSE(Find("HomeCanvas/HomePage/Titles/Title_English")->ActiveSelf());
}

TEST_F(StartUpTest, ScreenShapeDecidesTheBannerOutsideEnglishAndGerman) {
    struct Case {
        int languageType;
        int width;
        int height;
        bool banner;
    };
    // Height over width decides for the other languages: 2340 / 1080 is about 2.17 and gives no
    // banner, 1920 / 1080 is about 1.78 and gives one. English (0) and German (1) have it at 2.17
    // as well. The cases leave open where between the two ratios the limit lies.
    const std::vector<Case> cases{
        {2, 1080, 2340, false}, // French on a 19.5:9 phone
        {2, 1080, 1920, true},  // French on 16:9
        {0, 1080, 2340, true},  {1, 1080, 2340, true}, {3, 1536, 2048, true}, {4, 1080, 2340, false},
    };
    for (const Case& c : cases) {
        GameManager::Instance().languageType = c.languageType;
        Device::SetScreenSize(c.width, c.height);
        EXPECT_EQ(GameManager::Instance().isScreenSupportBanner(), c.banner)
            << "language " << c.languageType << " on " << c.width << "x" << c.height;
    }
}

TEST_F(StartUpTest, LanguageFolders) {
    // Numbers outside the known editions, here 7 and -1, give an empty folder name instead of
    // failing.
    const std::vector<std::pair<int, std::string>> cases{{0, "English"}, {1, "German"}, {2, "French"}, {3, "Spanish"},
                                                         {4, "Bible"},   {7, ""},       {-1, ""}};
    for (const auto& [type, folder] : cases) {
        GameManager::Instance().languageType = type;
        EXPECT_EQ(GameManager::Instance().getLanguageTypePath(), folder) << type;
    }
}

// The daily values dirtied as a day of play leaves them.
void PlayADay(CurrentGameData& data) {
    // Each value set here differs from the one a reset gives, so a reset that skips one of them
    // shows up.
    data.SetSubsDailyReward(1);
    data.SetVideoWatchDaily(0);
    data.setOneTimeOfferTimes({1, 2, 1, 0, 3});
    data.SetPropHintToolCountD(0);
    data.SetPropHintDailyShow(0);
    data.SetDailyGiftClaim(1);
    data.SetCashDailyCount(2);
}

bool DailyValuesReset(CurrentGameData& data) {
    // True only when all six values are back at their start. PropHintDailyShow is left out, and
    // the test compares it separately, with 2 after a reset and 0 otherwise.
    return data.SubsDailyReward() == 0 && data.VideoWatchDaily() == 5 &&
           data.getOneTimeOfferTimes() == std::vector<int>(5, 0) && data.PropHintToolCountD() == 5 &&
           data.DailyGiftClaim() == 0 && data.CashDailyCount() == 0;
}

TEST_F(StartUpTest, DailyResetsRunOncePerNewDay) {
    // Ten seconds before midnight at the end of a leap year. The launch check and the first step
    // use 6.2 of them, and the second step's 6 seconds cross into 2025. PreDay holds year * 1000 +
    // day of the year: 2024366, then 2025001.
    SetDeviceClock("2024-12-31T23:59:50");
    store->SetString(GroupKey(), "200514a");
    Launch();
    auto* quests = game.loop->FindObjectOfType<AchievementCtrl>();
    auto* timer = game.loop->FindObjectOfType<TimeCtrl>();
    // A fresh install's first check is a new day.
    game.Seconds(0.2);
    EXPECT_EQ(quests->newDays, 1);
    EXPECT_EQ(data->PreDay(), 2024366);
    EXPECT_EQ(timer->day, "366");

    struct Step {
        const char* what;
        double seconds;          // virtual time to run
        const char* deviceClock; // set first (the game clock follows), or nullptr
        bool deviceOnly;         // the player changes the device clock: the game clock keeps its course
        bool resets;             // the daily values start afresh
        int preDay;
    };
    // The steps build on each other, so their order matters. Only a rise of the game day resets:
    // going back to 2024366 stores the earlier day and leaves the values alone, after which
    // 2025001 counts as new a second time.
    const std::vector<Step> steps{
        {"same day", 6.0, nullptr, false, false, 2024366},
        {"the year rolls over", 6.0, nullptr, false, true, 2025001},
        {"device clock back", 4.0, "2024-12-30T10:00:00", true, false, 2025001},
        {"device clock forward", 4.0, "2025-01-05T10:00:00", true, false, 2025001},
        {"game clock back: the day moves back only", 4.0, "2024-12-31T12:00:00", false, false, 2024366},
        {"the day increases again", 4.0, "2025-01-01T12:00:00", false, true, 2025001},
    };
    int newDays = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Dirties the values again before each step, so that a reset made by an earlier step can't
        // be taken for one made now.
        PlayADay(*data);
        if (step.deviceClock != nullptr) {
            const auto date = LocalDateTime::ParseIso(step.deviceClock);
            game.clock->SetDeviceUtcMillis(date->WallSeconds() * 1000);
            // Without Anchor() the game clock runs on from where it was, which is how a player
            // changing the device's date is kept from earning a new day.
            if (!step.deviceOnly) {
                GameClock::Anchor();
            }
        }
        game.Seconds(step.seconds);
        newDays += step.resets ? 1 : 0;
        EXPECT_EQ(quests->newDays, newDays);
        EXPECT_EQ(data->PreDay(), step.preDay);
        EXPECT_EQ(DailyValuesReset(*data), step.resets);
        EXPECT_EQ(data->PropHintDailyShow(), step.resets ? 2 : 0) << "no free prop hints were left";
    }
}

TEST_F(StartUpTest, PauseReportsThePlayTimeAndResumeStartsItAgain) {
    store->SetString(GroupKey(), "200514a");
    Launch();
    game.Seconds(10.0);
    EventLog::Shared().TakeRecent();
    game.loop->ApplicationPause(true);
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& event : EventLog::Shared().TakeRecent()) {
        sent.emplace_back(event.value("operationCode", ""), event.value("statisticsObject", ""));
    }
    const auto* timer = game.loop->FindObjectOfType<TimeCtrl>();
    ASSERT_NE(timer, nullptr);
    const std::vector<std::pair<std::string, std::string>> expected{{"word_quit", std::to_string(timer->totalTime)},
                                                                    {"word_level", "1"}};
    // Compares the whole list, so the order counts and an additional event fails. The pause
    // reports the 10 seconds but keeps them in totalTime; it is the resume that sets it to zero.
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(timer->totalTime, 10);
    game.loop->ApplicationPause(false);
    EXPECT_EQ(timer->totalTime, 0);
}
} // namespace
