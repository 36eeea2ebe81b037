#include "platform/AnalyticsSdk.h"
#include "platform/Files.h"
#include "platform/MakerNativeSdk.h"
#include "services/CompanySDKInterfaces.h"
#include "sim/AnalyticsStandIn.h"
#include "sim/EventLog.h"
#include "sim/MakerSdkStandIn.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using nlohmann::ordered_json;
using Statistics = CompanySDKInterfaces::Statistics;

namespace {
class StatisticsTest : public ::testing::Test {
protected:
    // GoogleTest calls this after the members are built, so the addresses handed out here are
    // already valid.
    void SetUp() override {
        MakerNativeSdk::SetShared(&makerSdk);
        AnalyticsSdk::SetShared(&analytics);
        // The log outlives a single test; records left from an earlier one would upset the counts
        // taken from TakeRecent.
        EventLog::Shared().Clear();
        Statistics::ResetForTests();
    }
    void TearDown() override {
        MakerNativeSdk::SetShared(nullptr);
        AnalyticsSdk::SetShared(nullptr);
    }

    // The event log's lines, parsed with their members in written order.
    std::vector<ordered_json> LoggedLines() const {
        std::vector<ordered_json> lines;
        // A log file that cannot be read counts as empty text, so a test sees zero lines and fails
        // on its size check.
        auto text = Files::ReadText(EventLog::File());
        std::istringstream in(text.value_or(""));
        for (std::string line; std::getline(in, line);) {
            // A line that is not valid JSON makes parse throw, which GoogleTest reports as a
            // failure of the test.
            lines.push_back(ordered_json::parse(line));
        }
        return lines;
    }

    // Relies on ordered_json keeping insertion order; plain json would sort the names and hide a
    // change of order.
    static std::vector<std::string> Names(const ordered_json& event) {
        std::vector<std::string> names;
        for (const auto& [name, value] : event.items()) {
            names.push_back(name);
        }
        return names;
    }

    // Members are built in this order and destroyed in reverse, so the private folder is there
    // before the game and outlives it.
    testing_support::TempFolder folder;
    testing_support::VirtualGame game;
    MakerSdkStandIn makerSdk;
    AnalyticsStandIn analytics;
};
} // namespace

TEST_F(StatisticsTest, EachUploadLandsInTheLogWithItsArgumentsInNativeOrder) {
    // The manual clock does not move during the test, so all six records must carry exactly this
    // time.
    game.clock->SetDeviceUtcMillis(1767225605250); // 2026-01-01 00:00:05.250 UTC
    GameClock::Anchor();
    Statistics::Init("app");
    Statistics::EnableLog(true);
    EXPECT_TRUE(Statistics::DidInit());
    Statistics::Upload19Statistics(true, "200");
    Statistics::Upload59Statistics(4159, "item1", "j005", 1, "e", "GPA.1", "a", "r", "1", "t");
    // The overload with a list of objects is expected to join them with '#', giving
    // "item1#item2#noads" in a single field.
    Statistics::Upload59Statistics(4159, std::vector<std::string>{"item1", "item2", "noads"}, "f000", 0, "", "", "", "",
                                   "1", "");
    Statistics::Upload101Statistics(4101, "word_quest_finish", "", "", "7");
    Statistics::Upload103Statistics(4103, "word_game_win", "obj", "ent", "12");
    Statistics::Upload105Statistics(4105, "f000", "unit-7", "2", "12", "50", "1");
    Statistics::SetProtocol105IdForiOS(4105);

    const auto lines = LoggedLines();
    // An assertion rather than an expectation, because the loop below indexes the expected tables
    // by line number.
    ASSERT_EQ(lines.size(), 6u); // init, the log switch and the iOS id are not uploads
    const std::vector<std::vector<std::string>> expectedNames = {
        {"kind", "protocol", "isNewUser", "channel", "utc", "utcMillis"},
        {"kind", "protocol", "funID", "statisticsObject", "operationCode", "result", "entrance", "position", "assObj",
         "remarks", "orderType", "tab", "utc", "utcMillis"},
        {"kind", "protocol", "funID", "statisticsObject", "operationCode", "result", "entrance", "position", "assObj",
         "remarks", "orderType", "tab", "utc", "utcMillis"},
        {"kind", "protocol", "funID", "operationCode", "statisticsObject", "entrance", "tabId", "success", "utc",
         "utcMillis"},
        {"kind", "protocol", "funID", "operationCode", "statisticsObject", "tabId", "entrance", "utc", "utcMillis"},
        {"kind", "protocol", "funID", "operationCode", "statisticsObject", "tabId", "entrance", "relatedObject", "adid",
         "utc", "utcMillis"},
    };
    const std::vector<std::string> protocols = {"upload19Statistics",  "upload59Statistics",  "upload59Statistics",
                                                "upload101Statistics", "upload103Statistics", "upload105Statistics"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["kind"], "statistics");
        EXPECT_EQ(lines[i]["protocol"], protocols[i]);
        EXPECT_EQ(Names(lines[i]), expectedNames[i]) << protocols[i];
        EXPECT_EQ(lines[i]["utc"], "2026-01-01T00:00:05.250Z");
        EXPECT_EQ(lines[i]["utcMillis"], 1767225605250);
    }
    EXPECT_EQ(lines[0]["isNewUser"], true);
    EXPECT_EQ(lines[1]["result"], 1);
    EXPECT_EQ(lines[1]["position"], "GPA.1");
    EXPECT_EQ(lines[2]["statisticsObject"], "item1#item2#noads");
    EXPECT_EQ(lines[3]["success"], true);
    EXPECT_EQ(lines[3]["tabId"], "7");
    // Protocol 103 takes the entrance before the tab but writes tabId first; checking both values
    // shows that they were not swapped on the way.
    EXPECT_EQ(lines[4]["tabId"], "12");
    EXPECT_EQ(lines[4]["entrance"], "ent");
    EXPECT_EQ(lines[5]["statisticsObject"], "unit-7");
    EXPECT_EQ(lines[5]["adid"], "1");
    // Taking the recent records also empties them, so the second call must return nothing.
    EXPECT_EQ(EventLog::Shared().TakeRecent().size(), 6u);
    EXPECT_TRUE(EventLog::Shared().TakeRecent().empty());
}

TEST_F(StatisticsTest, AnalyticsEventsGoToTheSameLog) {
    AnalyticsSdk::Progression(AnalyticsProgressionStatus::Start, "3");
    AnalyticsSdk::Progression(AnalyticsProgressionStatus::Complete, "3");
    AnalyticsSdk::Progression(AnalyticsProgressionStatus::Fail, "4");
    AnalyticsSdk::Design("LevelUnlockAbnormal");
    AnalyticsSdk::Design("quest1001", 7);

    const auto lines = LoggedLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "progression");
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[1]["status"], "complete");
    EXPECT_EQ(lines[2]["status"], "fail");
    EXPECT_EQ(lines[2]["level"], "4");
    EXPECT_EQ(lines[3]["kind"], "design");
    EXPECT_EQ(lines[3]["name"], "LevelUnlockAbnormal");
    // An event sent without a value has no such member at all, rather than a zero.
    EXPECT_FALSE(lines[3].contains("value"));
    EXPECT_EQ(lines[4]["value"], 7.0);
}

TEST_F(StatisticsTest, WithoutAnSdkNothingIsSentAndQueriesAnswerDefaults) {
    MakerNativeSdk::SetShared(nullptr);
    AnalyticsSdk::SetShared(nullptr);
    Statistics::Upload103Statistics(1, "word_enters", "", "", "");
    AnalyticsSdk::Design("popupRate");
    // The folder is new for this test, so a log file here could only come from the two calls
    // above.
    EXPECT_FALSE(std::filesystem::exists(EventLog::File()));
    EXPECT_EQ(CompanySDKInterfaces::BuySDK::GetChannel(), "");
    EXPECT_EQ(CompanySDKInterfaces::BuySDK::GetUserType(), 0);
}
