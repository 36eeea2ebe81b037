// The score table: reading "score" and the asset, the rank lookup, the shipped table.
#include "PlayerDataFixture.h"

#include "platform/BuildInfo.h"
#include "platform/Files.h"
#include "progression/GameDataSetting.h"
#include "progression/ReadJson.h"
#include "progression/ScoreSetting.h"

namespace {
// Takes the rows as given, without the checks of ParseScore, so the lookup can be tested on its
// own.
ScoreSetting Table(std::vector<ScoreObject> rows) {
    return ScoreSetting{std::move(rows)};
}

// Points the content folders at one folder while it lives.
class ContentFolders {
public:
    // The initialisers read the two current folders before the body replaces them. Source and
    // build folder both become this one, so a resource cannot be found in the real content.
    explicit ContentFolders(const std::filesystem::path& folder)
        : source_(Files::SourceContentFolder()), build_(Files::BuildContentFolder()) {
        std::filesystem::create_directories(folder);
        Files::SetContentFolders(folder, folder);
    }
    // Restores both folders, also when an assertion leaves the test early.
    ~ContentFolders() { Files::SetContentFolders(source_, build_); }

private:
    std::filesystem::path source_;
    std::filesystem::path build_;
};
} // namespace

TEST(ScoreCreate, ReadsRowsAndNamesTheFirstFaultyOne) {
    std::string error;
    // The second row has its keys in the other order and one extra key. Both are accepted.
    auto rows =
        ScoreCreate::ParseScore(R"([{"score": 20, "rank": 5.8}, {"rank": 90, "score": 42, "extra": 1}])", error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].score, 42);
    EXPECT_FLOAT_EQ((*rows)[0].rank, 5.8f);
    // An empty array is a valid table, not an error.
    ASSERT_TRUE(ScoreCreate::ParseScore("[]", error));

    struct Case {
        const char* text;
        // A fragment that the message must contain, so the wording around it may change.
        const char* error;
    };
    // The limits are tested just outside: 2147483648 is one more than an int holds, and
    // 18446744073709551615 would turn into -1 if it were read as signed. 1e400 is too large for a
    // double, so the JSON parser itself refuses it. Equal scores are refused like falling ones.
    for (const Case& c : {
             Case{R"([{"score": 1, "rank": 2})", "not JSON"},
             Case{R"({"score": 1, "rank": 2})", "must be a JSON array"},
             Case{R"([7])", "row 0: must be an object"},
             Case{R"([{"rank": 2}])", "row 0: missing score"},
             Case{R"([{"score": 1, "rank": 2}, {"score": 3}])", "row 1: missing rank"},
             Case{R"([{"score": "10", "rank": 2}])", "score must be an integer"},
             Case{R"([{"score": 1.5, "rank": 2}])", "score must be an integer"},
             Case{R"([{"score": -1, "rank": 2}])", "score must be within"},
             Case{R"([{"score": 2147483648, "rank": 2}])", "score must be within"},
             Case{R"([{"score": 18446744073709551615, "rank": 2}])", "score must be within"},
             Case{R"([{"score": 1, "rank": "2"}])", "rank must be a number"},
             Case{R"([{"score": 1, "rank": -0.5}])", "rank must be a percentage"},
             Case{R"([{"score": 1, "rank": 100.5}])", "rank must be a percentage"},
             Case{R"([{"score": 1, "rank": 1e400}])", "not JSON"},
             Case{R"([{"score": 5, "rank": 2}, {"score": 4, "rank": 3}])", "row 1: score 4 must be above"},
             Case{R"([{"score": 5, "rank": 2}, {"score": 5, "rank": 3}])", "row 1: score 5 must be above"},
         }) {
        // A message left from the case before could otherwise satisfy the search below.
        error.clear();
        EXPECT_FALSE(ScoreCreate::ParseScore(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    }
}

TEST(ScoreSetting, RankForATotalScoreAtBothEndsAndBetween) {
    const ScoreSetting table = Table({{20, 5.5f}, {42, 10.0f}, {66, 20.0f}, {90, 98.5f}});
    struct Case {
        int score;
        // Index of the row at which the walk begins. Rows before it are not considered.
        std::size_t start;
        std::optional<float> rank;
    };
    // A score of 41 lies between 20 and 42 and gets the rank of row 20, which is 5.5. From start 3
    // a score of 70 is below the first row looked at, 90, and still gets that row's 98.5. Start 4
    // equals the row count, so there is no rank.
    for (const Case& c : {
             Case{0, 0, 5.5f},                                           // below the first row
             Case{19, 0, 5.5f}, Case{20, 0, 5.5f},                       // exactly the first
             Case{41, 0, 5.5f},                                          // between: the last row at most the score
             Case{42, 0, 10.0f}, Case{89, 0, 20.0f}, Case{90, 0, 98.5f}, // exactly the last
             Case{5000, 0, 98.5f},                                       // far above the last
             Case{10, 2, 20.0f},                                         // the walk starts later: below its first row
             Case{70, 2, 20.0f}, Case{70, 3, 98.5f}, Case{70, 4, std::nullopt}, // the walk starts past the end
         }) {
        // Exact comparison of floats works here because a rank is returned as stored, not
        // calculated.
        EXPECT_EQ(table.RankFor(c.score, c.start), c.rank) << c.score << " from " << c.start;
    }
    EXPECT_EQ(ScoreSetting{}.RankFor(0), std::nullopt);
    EXPECT_EQ(Table({{7, 50.0f}}).RankFor(-3), 50.0f);
}

TEST(ScoreCreate, BuildsTheAssetFromTheScoreResourceAndRefusesAFaultyOne) {
    testing_support::TempFolder folder;
    // Held in an optional so that the folders can be switched in the middle of the test.
    std::optional<ContentFolders> content(std::in_place, folder / "in");

    testing_support::LogCapture log;
    EXPECT_FALSE(ScoreCreate::BuildScore(folder / "out"));
    EXPECT_TRUE(log.Contains("no resource score"));

    // The scores fall from 30 to 20, which makes row 1 the faulty one. The build must then leave
    // no output at all.
    Files::WriteAtomically(folder / "in/score.json", R"([{"score": 30, "rank": 9}, {"score": 20, "rank": 10}])");
    EXPECT_FALSE(ScoreCreate::BuildScore(folder / "out"));
    EXPECT_TRUE(log.Contains("row 1"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out/ScoreSetting.json")) << "nothing written from a faulty table";

    Files::WriteAtomically(folder / "in/score.json", R"([{"score": 20, "rank": 5.8}, {"score": 42, "rank": 9.5}])");
    // The result is the number of rows written, or empty on failure.
    EXPECT_EQ(ScoreCreate::BuildScore(folder / "out"), 2u);
    auto written = Files::ReadText(folder / "out/ScoreSetting.json");
    ASSERT_TRUE(written);
    // A float 5.8 widened to double would print as 5.800000190734863, so this also guards how the
    // number is written.
    EXPECT_NE(written->find(R"("rank":5.8)"), std::string::npos) << "ranks are stored as written: " << *written;
    // The old guard goes first and restores the real folders, so the new one remembers those and
    // not "in". Load below then reads the asset just built.
    content.reset();
    content.emplace(folder / "out");
    const ScoreSetting loaded = ScoreSetting::Load();
    ASSERT_EQ(loaded.ScoreList.size(), 2u);
    EXPECT_EQ(loaded.ScoreList[1].score, 42);
    EXPECT_FLOAT_EQ(loaded.ScoreList[1].rank, 9.5f);

    std::string error;
    // A row without a rank and a document that is an array instead of an object are both refused.
    EXPECT_FALSE(ScoreSetting::FromJson(nlohmann::json::parse(R"({"ScoreList": [{"score": 1}]})"), error));
    EXPECT_FALSE(ScoreSetting::FromJson(nlohmann::json::parse(R"([])"), error));
}

// The table the build makes has a row for every level of the longest edition,
// scores and ranks rising with the level, ranks towards 99.
TEST(ScoreSetting, TheShippedTableCoversEveryLevelOfEveryEdition) {
    const ScoreSetting table = ScoreSetting::Load();
    // The table is shared by the editions, so its length is measured against the one with the most
    // levels.
    int longest = 0;
    for (const char* edition : {"English", "German", "French", "Spanish", "Bible"}) {
        auto document = ReadJson::LoadResourceTextfile(std::string(edition) + "/GameDataSetting");
        ASSERT_TRUE(document) << edition;
        std::string error;
        auto setting = GameDataSetting::FromJson(*document, error);
        ASSERT_TRUE(setting) << error;
        longest = std::max(longest, setting->TotalLevel);
    }
    // Keeps an empty table and editions without levels from matching each other in the next check.
    // It also makes front() and back() below valid.
    ASSERT_GE(longest, 500);
    ASSERT_EQ(static_cast<int>(table.ScoreList.size()), longest);
    for (std::size_t i = 1; i < table.ScoreList.size(); ++i) {
        // Scores must rise strictly, as the parser demands, while neighbouring ranks may be equal.
        EXPECT_GT(table.ScoreList[i].score, table.ScoreList[i - 1].score) << "row " << i;
        EXPECT_GE(table.ScoreList[i].rank, table.ScoreList[i - 1].rank) << "row " << i;
    }
    EXPECT_GT(table.ScoreList.front().score, 0);
    EXPECT_LT(table.ScoreList.front().rank, 20.0f);
    EXPECT_GE(table.ScoreList.back().rank, 95.0f);
    EXPECT_LT(table.ScoreList.back().rank, 99.0f);
}
