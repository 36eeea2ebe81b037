/*
 * Loads levels from a fixture folder and from the real content folders and checks the record, the
 * untouched asset and the list of remaining words that come back. A load tries the level's asset
 * first, falls back to the tables when that asset is missing or malformed, and lays the words out
 * anew when the stored layout is unusable. As these fallbacks still give a level, the tests read
 * the captured log to see which path was taken. The reader tests work on JSON text alone and need
 * neither loader nor folder.
 */
#include "level/LevelLoader.h"
#include "level/LevelAsset.h"
#include "level/LevelLayout.h"
#include "platform/BuildInfo.h"
#include "support/LevelBoards.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {
// Levels of any edition, read from the fixture folder: no loop, no scene.
class LevelLoading : public ::testing::Test {
protected:
    // Builds a new loader for the call, so two calls share no loader state; tests about repeated
    // loads make their own loader instead.
    LoadedLevel Load(int edition, int level, std::filesystem::path folder = level_testing::FixtureFolder()) {
        LevelLoader loader(ContentSource{edition, {std::move(folder)}});
        return loader.Load(level);
    }
    // The test framework makes a new fixture object per test, so each test has its own capture, in
    // place before its first load.
    testing_support::LogCapture log;
};

// Lets a test compare the indices as one list, which also checks their number and order and prints
// the whole list on failure.
std::vector<int> WordIndices(const std::vector<ThemeWordObject>& words) {
    std::vector<int> indices;
    for (const auto& word : words) {
        indices.push_back(word.wordIndex);
    }
    return indices;
}
} // namespace

TEST_F(LevelLoading, CopiesTheAssetAndRenumbersItsWords) {
    const LoadedLevel loaded = Load(0, 1);
    const LevelRecord& record = loaded.record;
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.theme, "Sky");
    EXPECT_EQ(record.mapSize, (Vector2Int{5, 4}));
    EXPECT_EQ(record.totalLetter, 11);
    EXPECT_EQ(record.rewardLetterCount, 2);
    EXPECT_EQ(record.rewardPass, 10);
    // Stored indices 5, 7, 9 are not used: a word's index is its place in the list.
    EXPECT_EQ(WordIndices(record.themeWordList), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(record.themeWordList[2].reverse);
    EXPECT_TRUE(record.themeWordList[2].vertical);
    // Editor state of the asset is not carried over.
    EXPECT_EQ(record.firstWordPos, (Vector2Int{0, 0}));
    EXPECT_FALSE(record.finished);
    EXPECT_FALSE(record.autoBuild);
    // Stops the test here on a wrong size, since the lines below read element 6 directly.
    ASSERT_EQ(record.letterList.size(), 11u);
    EXPECT_EQ(record.letterList[6].letter, u'M');
    EXPECT_EQ(record.letterList[6].position, (Vector2Int{3, 3}));
    EXPECT_TRUE(record.letterList[6].firstLetter);
    // The asset keeps its (3, 0) while the record above has (0, 0): the editor state is dropped
    // from the record, not from the asset it was read from.
    EXPECT_EQ(loaded.asset.firstWordPos, (Vector2Int{3, 0}));
}

TEST_F(LevelLoading, EachLoadMakesAFreshRecordAndSeparateRemainingWords) {
    // One loader serves both loads on purpose: anything it kept and handed out by reference would
    // carry the changes made below into the second result.
    LevelLoader loader(ContentSource{0, {level_testing::FixtureFolder()}});
    LoadedLevel first = loader.Load(1);
    first.record.themeWordList[0].word = "CHANGED";
    first.remain[1].vertical = false;
    // The change went to the remaining words, so the record's own word must still be vertical.
    EXPECT_TRUE(first.record.themeWordList[1].vertical);
    const LoadedLevel second = loader.Load(1);
    EXPECT_EQ(second.record.themeWordList[0].word, "SUN");
    EXPECT_EQ(second.asset.themeWordList[0].word, "SUN");
    const auto& remain = second.remain;
    ASSERT_EQ(remain.size(), 3u);
    for (std::size_t i = 0; i < remain.size(); ++i) {
        EXPECT_EQ(remain[i].word, second.record.themeWordList[i].word);
        EXPECT_EQ(remain[i].wordIndex, static_cast<int>(i));
    }
}

TEST_F(LevelLoading, ResourcePathFollowsTheEdition) {
    EXPECT_EQ(LevelAsset::ResourcePath(0, 12), "English/_LevelData/level12_Default");
    EXPECT_EQ(LevelAsset::ResourcePath(4, 3), "Bible/_LevelData/level3_Default");
    // An edition with no folder name leaves an empty first part, hence the leading slash.
    EXPECT_EQ(LevelAsset::ResourcePath(7, 1), "/_LevelData/level1_Default");

    const LevelRecord bible = Load(4, 1).record;
    EXPECT_EQ(bible.theme, "Creation");
    EXPECT_EQ(bible.verse, (std::vector<std::string>{"Let", "there", "be", "light"}));
    EXPECT_EQ(bible.verseIndex, (std::vector<int>{3}));
    EXPECT_EQ(bible.initialStep, 2);

    // An edition without a folder reads from the top of the content folder.
    EXPECT_EQ(Load(7, 1).record.theme, "Nowhere");
}

TEST_F(LevelLoading, TablesSupplyALevelWhoseAssetIsMalformed) {
    const LoadedLevel loaded = Load(0, 2);
    EXPECT_TRUE(log.Contains("level2_Default is malformed"));
    const LevelRecord& record = loaded.record;
    ASSERT_EQ(record.themeWordList.size(), 2u);
    EXPECT_EQ(record.themeWordList[0].word, "SUN");
    EXPECT_FALSE(record.themeWordList[0].vertical);
    EXPECT_EQ(record.themeWordList[0].wordIndex, 0);
    EXPECT_EQ(record.themeWordList[1].word, "MOON");
    EXPECT_EQ(record.themeWordList[1].wordIndex, 1);
    // Numbers stored as texts or as numbers read alike; the board size is the chapter's.
    EXPECT_EQ(record.chapterIndex, 2);
    EXPECT_EQ(record.theme, "Night");
    // 3 letters of SUN and 4 of MOON.
    EXPECT_EQ(record.totalLetter, 7);
    EXPECT_EQ(record.rewardLetterCount, 3);
    EXPECT_EQ(record.rewardPass, 5);
    EXPECT_EQ(record.initialStep, 2);
    EXPECT_EQ(record.mapSize, (Vector2Int{6, 7}));
    EXPECT_EQ(loaded.remain.size(), 2u);
    // The level gets a playable board at once.
    std::string why;
    EXPECT_TRUE(LevelLayout::Check(record, why)) << why;
}

TEST_F(LevelLoading, MissingAssetsAndBadTableValuesDoNotStopTheGame) {
    LevelLoader loader(ContentSource{0, {level_testing::FixtureFolder()}});
    const LevelRecord record = loader.Load(4).record; // no asset; chapter 9 does not exist; LetterCount is "four"
    EXPECT_TRUE(log.Contains("level4_Default is missing"));
    EXPECT_TRUE(log.Contains("\"four\""));
    ASSERT_EQ(record.themeWordList.size(), 1u);
    // A count that cannot be read becomes 0; it is not worked out from the word.
    EXPECT_EQ(record.totalLetter, 0);
    // With no chapter to supply a size, the board is 7 x 8.
    EXPECT_EQ(record.mapSize, (Vector2Int{7, 8}));
    std::string why;
    EXPECT_TRUE(LevelLayout::Check(record, why)) << why;

    // Neither an asset nor a table entry: an empty record the level controller can recognise.
    const LoadedLevel none = loader.Load(40);
    EXPECT_TRUE(log.Contains("level 40 is in neither"));
    EXPECT_TRUE(none.record.themeWordList.empty());
    EXPECT_TRUE(none.record.letterList.empty());
    EXPECT_TRUE(none.remain.empty());
    // The requested number survives even in the empty record.
    EXPECT_EQ(none.record.level, 40);
}

// This asset parses, unlike that of level 2, so the words come from it and just the letter
// positions are replaced.
TEST_F(LevelLoading, AnAssetWithAnUnusableLayoutIsLaidOutAnew) {
    const LevelRecord record = Load(0, 3).record;
    EXPECT_TRUE(log.Contains("unusable layout"));
    std::string why;
    EXPECT_TRUE(LevelLayout::Check(record, why)) << why;
    EXPECT_EQ(record.letterList.size(), 6u);
}

TEST(LevelAssetReader, RoundTripsEveryField) {
    LevelRecord record;
    record.level = 9;
    record.theme = "Fête";
    record.chapterIndex = 3;
    record.verse = {"a", "b"};
    record.verseIndex = {1};
    record.firstWordPos = {2, 0};
    record.autoBuild = true;
    record.finished = true;
    record.totalLetter = 3;
    record.mapSize = {4, 5};
    // Neighbouring numbers differ (6, 7, 8), so a reader that mixes up these fields changes the
    // JSON.
    record.rewardLetterCount = 6;
    record.rewardPass = 7;
    record.initialStep = 8;
    record.themeWordList = {{"ÉTÉ", true, true, 0}};
    record.letterList = {{u'É', {0, 0}, true, 0}, {u'T', {0, 1}, false, 0}, {u'É', {0, 2}, false, 0}};
    std::string error;
    auto back = LevelAsset::Parse(LevelAsset::ToJson(record).dump(), error);
    ASSERT_TRUE(back) << error;
    // Comparing the JSON forms covers the fields that ToJson writes, without needing an equality
    // operator for records.
    EXPECT_EQ(LevelAsset::ToJson(*back), LevelAsset::ToJson(record));
}

// The second column is a fragment that must occur somewhere in the message, so wording around it
// may change. The large numbers sit on type limits: 4294967295 would become -1 in a signed 32-bit
// integer, 18446744073709551615 would become -1 in a signed 64-bit one, and 9223372036854775808 is
// one more than the latter can hold.
TEST(LevelAssetReader, NamesWhatIsWrong) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[1,2]", "not a JSON object"},
        {"{\"theme\": 5}", "theme must be a text"},
        {"{\"mapSize\": {\"x\": 5, \"y\": 5}, \"themeWordList\": [{\"word\": 3}]}", "themeWordList[0].word"},
        {"{\"mapSize\": {\"x\": 5, \"y\": 5}, \"themeWordList\": [{\"word\": \"\"}]}", "word is empty"},
        {"{\"themeWordList\": [{\"word\": \"SUN\"}]}", "mapSize 0 x 0"},
        {"{\"mapSize\": {\"x\": 5000, \"y\": 5}, \"themeWordList\": [{\"word\": \"SUN\"}]}", "mapSize 5000"},
        {"{\"letterList\": [{\"letter\": \"AB\"}]}", "letterList[0].letter \"AB\" is not one character"},
        {"{\"verseIndex\": [1.5]}", "verseIndex must be a list of whole numbers"},
        {"{\"totalLetter\": 99999999999}", "totalLetter must be a whole number of 32 bits"},
        // Past the signed range an unsigned number must not wrap to a negative one.
        {"{\"level\": 18446744073709551615}", "level must be a whole number of 32 bits"},
        {"{\"mapSize\": {\"x\": 9223372036854775808, \"y\": 5}}", "mapSize.x must be a whole number"},
        {"{\"verseIndex\": [4294967295]}", "verseIndex must be a list of whole numbers"},
        {"{\"level\": ", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelAsset::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST_F(LevelLoading, ShippedLevelsLoadAndCanBeCleared) {
    int levels = 0;
    for (int edition = 0; edition <= 4; ++edition) {
        LevelLoader loader(ContentSource{edition, {BuildInfo::BuildContentFolder(), BuildInfo::SourceContentFolder()}});
        for (int level = 1; level <= 3; ++level) {
            const LevelRecord record = loader.Load(level).record;
            const std::string name = LevelAsset::ResourcePath(edition, level);
            ASSERT_FALSE(record.themeWordList.empty()) << name;
            std::string why;
            EXPECT_TRUE(LevelLayout::Check(record, why)) << name << ": " << why;
            EXPECT_EQ(record.totalLetter, static_cast<int>(record.letterList.size())) << name;
            // Some order of finding the words clears the board.
            std::vector<int> order(record.themeWordList.size());
            // The order must start ascending: next_permutation returns false after the last order,
            // so starting elsewhere would skip the earlier ones.
            std::iota(order.begin(), order.end(), 0);
            bool cleared = false;
            do {
                // An empty text means the board was cleared. The loop tests this before permuting
                // and so ends at the first order that works; a level with n words costs up to n!
                // tries, 120 for five words.
                cleared = level_testing::ClearInOrder(record, order).empty();
            } while (!cleared && std::next_permutation(order.begin(), order.end()));
            EXPECT_TRUE(cleared) << name;
            ++levels;
        }
    }
    // Five editions with three levels each.
    EXPECT_EQ(levels, 15);
    // A malformed asset or an unusable layout is replaced during loading and could still pass the
    // checks above, so the log has to show that neither happened.
    EXPECT_FALSE(log.Contains("malformed"));
    EXPECT_FALSE(log.Contains("unusable"));
}
