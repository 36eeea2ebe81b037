// Every level every edition ships: it loads as the game loads it, keeps the
// board's rules, fits its board, and the chapter table and the level count
// agree; the words can be found from the last to the first, each straight when
// its turn comes; in the Bible every theme word of every level is revealed in its verse.
#include "LevelPack.h"
#include "level/ContentSource.h"
#include "level/LevelAsset.h"
#include "level/LevelLoader.h"
#include "level/WordText.h"
#include "platform/BuildInfo.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {
ContentSource Shipped(int languageType) {
    return {languageType, {BuildInfo::BuildContentFolder(), BuildInfo::SourceContentFolder()}};
}

// Editions made from a theme list (an edition still waiting for its list ships its few old levels).
bool MadeFromThemes(const std::string& edition) {
    const std::filesystem::path source = BuildInfo::SourceContentFolder();
    return std::filesystem::exists(source / edition / "Themes.txt") ||
           std::filesystem::exists(source / edition / "Verses.txt");
}

int TotalLevel(const ContentSource& source) {
    std::string error;
    const auto tuning = source.LoadJson(source.LanguageFolder() + "/GameDataSetting", error);
    return tuning && (*tuning)["TotalLevel"].is_number_integer() ? (*tuning)["TotalLevel"].get<int>() : -1;
}

std::string AssetPath(const ContentSource& source, int level) {
    return source.LanguageFolder() + "/_LevelData/level" + std::to_string(level) + "_Default";
}

// Whether `word` lies in one straight unbroken line on `board` (columns bottom
// to top; an emptied column has closed up), spelled either way along the line.
bool LiesStraight(const std::vector<std::vector<LetterObject>>& board, const ThemeWordObject& word, std::string& why) {
    std::vector<Vector2Int> cells;
    std::u16string letters;
    for (std::size_t x = 0; x < board.size(); ++x) {
        for (std::size_t y = 0; y < board[x].size(); ++y) {
            if (board[x][y].wordIndex == word.wordIndex) {
                cells.push_back({static_cast<int>(x), static_cast<int>(y)});
                letters += board[x][y].letter;
            }
        }
    }
    const std::u16string text = WordText::ToUtf16(word.word);
    const auto describe = [&] {
        std::string at;
        for (const Vector2Int& c : cells) {
            at += " (" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
        }
        return word.word + " at" + at;
    };
    if (cells.size() != text.size()) {
        why = describe() + ": " + std::to_string(text.size()) + " letters expected";
        return false;
    }
    bool row = true, column = true;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        row = row && cells[i].y == cells[0].y && cells[i].x == cells[i - 1].x + 1;
        column = column && cells[i].x == cells[0].x && cells[i].y == cells[i - 1].y + 1;
    }
    std::u16string backwards(letters.rbegin(), letters.rend());
    if (!(row || column) || (letters != text && backwards != text)) {
        why = describe() + " is not one straight unbroken line";
        return false;
    }
    return true;
}

// Finds the words of `record` from the last to the first as the board does:
// the letters above a found word fall, and a column left empty closes up.
bool ClearsLastToFirst(const LevelRecord& record, std::string& why) {
    std::vector<std::vector<LetterObject>> board(static_cast<std::size_t>(record.mapSize.x));
    for (const LetterObject& letter : record.letterList) {
        board.at(static_cast<std::size_t>(letter.position.x)).push_back(letter);
    }
    for (auto& column : board) {
        std::sort(column.begin(), column.end(),
                  [](const LetterObject& a, const LetterObject& b) { return a.position.y < b.position.y; });
    }
    for (auto word = record.themeWordList.rbegin(); word != record.themeWordList.rend(); ++word) {
        if (!LiesStraight(board, *word, why)) {
            return false;
        }
        for (auto& column : board) {
            std::erase_if(column, [&](const LetterObject& l) { return l.wordIndex == word->wordIndex; });
        }
        std::erase_if(board, [](const auto& column) { return column.empty(); });
    }
    if (!board.empty()) {
        why = "letters are left on the board";
        return false;
    }
    return true;
}
} // namespace

class ShippedLevels : public testing::TestWithParam<int> {};

TEST_P(ShippedLevels, LoadFitAndCountAsTheChaptersSay) {
    const ContentSource source = Shipped(GetParam());
    const std::string edition = source.LanguageFolder();
    if (!MadeFromThemes(edition)) {
        GTEST_SKIP() << edition << " has no theme list yet";
    }
    const int total = TotalLevel(source);
    const int minimum = edition == "English" ? 500 : 200;
    ASSERT_GE(total, minimum);
    // The committed tuning says what the build makes, so the source does not mislead.
    EXPECT_EQ(TotalLevel({GetParam(), {BuildInfo::SourceContentFolder()}}), total)
        << "content/" << edition << "/GameDataSetting.json";

    std::string error;
    const auto chapters = source.LoadJson(edition + "/Chapter", error);
    ASSERT_TRUE(chapters && chapters->is_array()) << error;
    std::vector<int> chapterOfLevel = {0};
    for (const auto& chapter : *chapters) {
        const int size = chapter["level_number"].get<int>();
        EXPECT_TRUE(size > 0 && size % 10 == 0) << chapter.dump();
        EXPECT_FALSE(chapter["chapter_theme"].get<std::string>().empty());
        EXPECT_LE(WordText::Length(chapter["chapter_theme"].get<std::string>()), 18);
        chapterOfLevel.insert(chapterOfLevel.end(), static_cast<std::size_t>(size), chapter["id"].get<int>());
    }
    ASSERT_EQ(static_cast<int>(chapterOfLevel.size()) - 1, total) << "the chapters cover every level exactly";

    LevelLoader loader(source);
    std::map<std::string, int> levelsOfWord;
    int hidden = 0;
    for (int level = 1; level <= total; ++level) {
        SCOPED_TRACE(edition + " level " + std::to_string(level));
        const auto file = source.Find(AssetPath(source, level), {".json"});
        ASSERT_TRUE(file);
        const auto text = Files::ReadText(*file);
        ASSERT_TRUE(text);
        auto asset = LevelAsset::Parse(*text, error);
        ASSERT_TRUE(asset) << error;
        std::string why;
        EXPECT_TRUE(LevelPacks::Fits(*asset, why)) << why;
        EXPECT_TRUE(ClearsLastToFirst(*asset, why)) << why;
        EXPECT_TRUE(asset->finished);
        EXPECT_EQ(asset->chapterIndex, chapterOfLevel[static_cast<std::size_t>(level)]);
        hidden += asset->initialStep > 0;
        if (level <= 30) {
            EXPECT_EQ(asset->initialStep, 0);
        }
        for (const auto& theme : asset->themeWordList) {
            ++levelsOfWord[theme.word];
        }
        // The game's loader takes the stored layout as it is.
        const LoadedLevel loaded = loader.Load(level);
        EXPECT_EQ(loaded.record.letterList.size(), asset->letterList.size());
        for (std::size_t i = 0; i < loaded.record.letterList.size() && i < asset->letterList.size(); ++i) {
            EXPECT_EQ(loaded.record.letterList[i].position, asset->letterList[i].position);
        }
        EXPECT_EQ(loaded.remain.size(), asset->themeWordList.size());
    }
    EXPECT_FALSE(source.Find(AssetPath(source, total + 1), {".json"})) << "a shipped level is not counted";
    EXPECT_GT(hidden, (total - 30) / 5) << "question marks on a fair share of the levels after 30";
    for (const auto& [word, count] : levelsOfWord) {
        EXPECT_LE(count, LevelPacks::kMaxLevelsPerWord) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, ShippedLevels, testing::Values(0, 1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) { return Edition::LanguageFolder(info.param); });

TEST(ShippedVerses, EveryThemeWordIsRevealedInItsVerse) {
    const ContentSource source = Shipped(4);
    const int total = TotalLevel(source);
    ASSERT_GE(total, 200);
    std::string error;
    const auto verses = source.LoadJson("Bible/Verse", error);
    const auto setting = source.LoadJson("Bible/VerseSetting", error);
    ASSERT_TRUE(verses && setting) << error;
    ASSERT_EQ(static_cast<int>(verses->size()), total);
    ASSERT_EQ(static_cast<int>((*setting)["VerseList"].size()), total);
    LevelLoader loader(source);
    for (int level = 1; level <= total; ++level) {
        SCOPED_TRACE("Bible level " + std::to_string(level));
        const auto& entry = (*verses)[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(entry["LevelID"], level);
        EXPECT_EQ(entry["verse"], (*setting)["VerseList"][static_cast<std::size_t>(level - 1)]["verse"]);
        const LevelRecord record = loader.Load(level).record;
        std::string joined;
        for (const auto& token : record.verse) {
            joined += token;
        }
        EXPECT_EQ(joined, entry["verse"].get<std::string>()) << "the verse line shows the verse as written";
        ASSERT_EQ(record.verseIndex.size(), record.themeWordList.size());
        // Found, each theme word finds its token: the first token that stands for it,
        // whatever punctuation the token carries.
        for (const auto& theme : record.themeWordList) {
            int token = -1;
            for (std::size_t i = 0; i < record.verse.size() && token < 0; ++i) {
                if (WordText::VerseWordKey(record.verse[i]) == theme.word) {
                    token = static_cast<int>(i);
                }
            }
            EXPECT_NE(std::find(record.verseIndex.begin(), record.verseIndex.end(), token), record.verseIndex.end())
                << theme.word << " is not revealed";
        }
    }
}
