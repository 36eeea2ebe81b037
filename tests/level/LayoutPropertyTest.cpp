// Random word lists on random boards: every layout keeps the board's rules and
// can be cleared by finding its words in the reverse order of insertion.
// The default run is small; the full one is
//   WORDGAME_PROPERTY_BOARDS=100000 build/test/tests/tests_level --gtest_filter='LayoutProperty.*'
#include "level/LayoutGenerator.h"
#include "level/LevelLayout.h"
#include "platform/Random.h"
#include "support/LevelBoards.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using level_testing::ClearInOrder;
using level_testing::MakeRecord;

namespace {
int BoardCount() {
    const char* count = std::getenv("WORDGAME_PROPERTY_BOARDS");
    return count != nullptr ? std::max(1, std::atoi(count)) : 3000;
}

class LayoutProperty : public ::testing::Test {
protected:
    testing_support::LogCapture quiet; // the generator's diagnostics are expected here
};

std::string Describe(const LevelRecord& record, std::uint64_t seed) {
    std::string text = "seed " + std::to_string(seed) + ", board " + std::to_string(record.mapSize.x) + " x " +
                       std::to_string(record.mapSize.y) + ", words";
    for (const auto& word : record.themeWordList) {
        text += " " + word.word + (word.vertical ? "/v" : "") + (word.reverse ? "/r" : "");
    }
    return text;
}
} // namespace

TEST_F(LayoutProperty, EveryLayoutKeepsTheRulesAndClearsInReverseOrder) {
    const int boards = BoardCount();
    std::mt19937_64 words(20261223);
    int failures = 0;
    for (int n = 0; n < boards && failures < 5; ++n) {
        const std::uint64_t seed = words();
        Random::InitState(seed);
        std::mt19937_64 draw(seed);
        auto pick = [&draw](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
        const int columns = pick(3, 9);
        const int rows = pick(3, 10);
        const int count = pick(1, 8);
        std::vector<std::string> list;
        for (int w = 0; w < count; ++w) {
            // Mostly words that fit, sometimes ones longer than a side of the board.
            const int length = pick(0, 9) == 0 ? pick(3, 12) : pick(3, std::max(3, std::min(columns, rows)));
            std::string word;
            for (int i = 0; i < length; ++i) {
                word.push_back(static_cast<char>('A' + pick(0, 25)));
            }
            list.push_back(word);
        }
        LevelRecord record = MakeRecord(list, columns, rows);
        std::vector<ThemeWordObject> remain = record.themeWordList;
        for (auto& word : remain) {
            word.vertical = pick(0, 1) == 0;
            word.reverse = pick(0, 4) == 0;
        }
        // Some boards are shuffled again after a few words were found.
        const int found = pick(0, 3) == 0 ? pick(0, count - 1) : 0;
        remain.erase(remain.begin(), remain.begin() + found);
        LayoutGenerator generator(record);
        generator.Rebuild(remain);

        std::string why;
        if (!LevelLayout::Check(record, remain, why)) {
            ADD_FAILURE() << Describe(record, seed) << ": " << why;
            ++failures;
            continue;
        }
        const auto& order = generator.InsertionOrder();
        const std::string cleared = ClearInOrder(record, {order.rbegin(), order.rend()});
        if (!cleared.empty()) {
            ADD_FAILURE() << Describe(record, seed) << ": " << cleared;
            ++failures;
        }
    }
}

TEST_F(LayoutProperty, TheClearingCheckFollowsTheBoard) {
    // MOON stands in column 1 through the middle of SUN: MOON first clears the board, SUN first cannot.
    LevelRecord record = MakeRecord({"SUN", "MOON"}, 4, 4);
    record.letterList = {{u'S', {0, 0}, true, 0},  {u'M', {1, 0}, true, 1},  {u'O', {1, 1}, false, 1},
                         {u'O', {1, 2}, false, 1}, {u'N', {1, 3}, false, 1}, {u'U', {2, 0}, false, 0},
                         {u'N', {3, 0}, false, 0}};
    EXPECT_EQ(ClearInOrder(record, {1, 0}), "");
    EXPECT_EQ(ClearInOrder(record, {0, 1}), "SUN is not in one straight unbroken line");
}
