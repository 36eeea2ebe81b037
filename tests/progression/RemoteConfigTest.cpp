// The remote configuration as the start-up meets it: defaults until the A/B test
// service answers, its values cached across runs, the group written once.
#include "PlayerDataFixture.h"

#include "platform/Loop.h"
#include "sim/ServicesConfig.h"
#include "store/AdsControllerInGame.h"
#include "store/GameRemoteConfig.h"
#include "store/GameZorbRemoteConfig.h"

namespace {
class RemoteConfigTest : public PlayerDataTest {
protected:
    void TearDown() override {
        ServicesConfig::Shared().Clear();
        PlayerDataTest::TearDown();
    }

    // A launch on the same private folder: a new loop, the store read again from its file.
    GameZorbRemoteConfig& Launch() {
        if (data != nullptr) {
            store->Flush();
            PlayerDataTest::TearDown();
            game.loop.reset();
            game.loop = std::make_unique<Loop>();
            SetUp();
        }
        Start();
        auto* config = Node::Create("StartUp")->AddComponent<GameRemoteConfig>();
        data->ListenToRemoteConfig(*config);
        game.Frames(1);
        return *config->fetcher;
    }
};
} // namespace

TEST_F(RemoteConfigTest, ValuesAreCachedAcrossRunsAndAKeyNoLongerReportedFallsBack) {
    makerSdk.remoteValues = {
        {"full_screen_cooling_time", "120"}, {"video_open_grade", "lots"}, {"difficulty_number", "200514b"}};
    GameZorbRemoteConfig* config = &Launch();
    // The defaults apply until the answer; a first start (no group) asks at once.
    EXPECT_EQ(AdsControllerInGame::cdTime, 60);
    EXPECT_EQ(data->GameSettingData.VideoStartLevel, 21);
    EXPECT_EQ(config->fetches, 1);
    game.Seconds(0.1);
    EXPECT_EQ(AdsControllerInGame::cdTime, 120);
    EXPECT_EQ(data->GameSettingData.VideoStartLevel, 21) << "a value that is not a number keeps the default";
    EXPECT_EQ(data->GameSettingData.AdStartLevel, 11);
    EXPECT_EQ(store->GetString(CurrentGameData::curDifficultyNumber), "200514b");

    // The next run applies the cached value before any fetch, which waits 3 s now the group is known.
    makerSdk.remoteValues = {{"difficulty_number", "200514c"}};
    config = &Launch();
    EXPECT_EQ(AdsControllerInGame::cdTime, 120);
    game.Seconds(2.9);
    EXPECT_EQ(config->fetches, 0);
    game.Seconds(0.2);
    EXPECT_EQ(config->fetches, 1);
    EXPECT_EQ(AdsControllerInGame::cdTime, 60) << "the service no longer reports the key: its default";
    EXPECT_EQ(store->GetString(CurrentGameData::curDifficultyNumber), "200514b") << "the group is written once";

    // An answer other than "1" changes nothing.
    makerSdk.remoteValues = {{"full_screen_cooling_time", "30"}};
    ServicesConfig::Shared().Set("abtest", {ServiceOutcome::Failure, 0.05});
    config = &Launch();
    game.Seconds(3.5);
    EXPECT_EQ(config->fetches, 1);
    EXPECT_EQ(AdsControllerInGame::cdTime, 60);
    EXPECT_FALSE(store->HasKey("GameZorbRemoteConfig.LocalData.full_screen_cooling_time"));
}
