// The level maker's rules: what a theme list may hold, which words a level
// takes, how chapters are cut, and that a pack is the same for the same seed.
#include "LevelPack.h"
#include "ThemeSource.h"
#include "level/LevelAsset.h"
#include "level/WordText.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
// Line and fragment must match in the same problem. Other problems in the list do no harm, so a
// case may break a second rule without failing here.
bool HasProblem(const ThemeSource& source, int line, const std::string& fragment) {
    return std::any_of(source.problems.begin(), source.problems.end(), [&](const SourceProblem& p) {
        return p.line == line && p.message.find(fragment) != std::string::npos;
    });
}

// Five words that pass, behind the one under test. Together they make six, since a line of five is
// itself reported ("has 5 words") and would blur what the case shows.
std::string Words(const std::string& first) {
    return first + " CAT DOG COW PIG HEN";
}

// Themes of made-up words of 3 to 7 letters, each theme its own words.
std::vector<Theme> Themes(int count) {
    std::vector<Theme> themes;
    for (int i = 0; i < count; ++i) {
        Theme theme;
        theme.caption = "Theme " + std::to_string(i + 1);
        for (int j = 0; j < 7; ++j) {
            // The first letter tells the words of a theme apart, the next two the themes: theme
            // 27, word 2 starts "CBB". The two theme letters stay within A to Z up to 676 themes.
            std::string word = {static_cast<char>('A' + j), static_cast<char>('A' + i / 26),
                                static_cast<char>('A' + i % 26)};
            // The padding is 0 to 4 letters, so the seven words have 3, 4, 5, 6, 7, 3 and 4
            // letters. Four of them have at most 5, enough for the rule of three short words.
            word.append(static_cast<std::size_t>(j % 5), 'O');
            theme.words.push_back(word);
        }
        themes.push_back(theme);
    }
    return themes;
}
} // namespace

TEST(ThemeList, EachBrokenRuleIsNamedWithItsLine) {
    struct Case {
        std::string line;
        std::string problem;
    };
    // Each line breaks the rule its fragment names. The caption of the third case has 27
    // characters against 20, and the last case has six words of which CAT alone has 3 to 5
    // letters.
    const std::vector<Case> cases = {
        {"Pets CAT DOG", "a theme line is"},
        {"|" + Words("FOX"), "caption is empty"},
        {"A caption far too long here|" + Words("FOX"), "longer than 20"},
        {"Pets|CAT  DOG COW PIG HEN FOX", "single spaces"},
        {"Pets|" + Words("fox"), "not an upper-case letter"},
        {"Pets|" + Words("FOX-TROT"), "not an upper-case letter"},
        {"Pets|" + Words("HIPPOPOTAMUS"), "has 12 letters"},
        {"Pets|" + Words("OX"), "has 2 letters"},
        {"Pets|CAT DOG COW PIG HEN", "has 5 words"},
        {"Pets|" + Words("CAT"), "stands twice"},
        {"Pets|CAT HAMSTER PARROT RABBIT KITTEN TORTOISE", "at least 3 words of 3 to 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto source =
            ThemeSources::ParseThemes("# comment\n\n" + c.line + "\n", ThemeSources::RulesFor("English"));
        EXPECT_TRUE(HasProblem(source, 3, c.problem));
    }
}

TEST(ThemeList, EditionLettersCountOneEach) {
    const auto german =
        ThemeSources::ParseThemes("Tiere|BÄR HUND KATZE MAUS FUCHS STRAUß\n", ThemeSources::RulesFor("German"));
    // The streamed message is evaluated after a failure, not before, so front() is not called on
    // an empty list.
    EXPECT_TRUE(german.problems.empty()) << german.problems.front().message;
    ASSERT_EQ(german.themes.size(), 1u);
    // The ß comes through as written and is not turned into SS.
    EXPECT_EQ(german.themes[0].words.back(), "STRAUß");
    // The same letters are not English ones.
    const auto english =
        ThemeSources::ParseThemes("Tiere|BÄR HUND KATZE MAUS FUCHS STRAUß\n", ThemeSources::RulesFor("English"));
    // The quoted word is the whole word, with its umlaut intact, so whoever edits the list can
    // search for it.
    EXPECT_TRUE(HasProblem(english, 1, "\"BÄR\" has a character"));
}

TEST(ThemeList, CaptionsOnceAndAWordInAtMostThreeThemes) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // i % 3 gives the captions Theme 0, 1, 2 and 0 again, so the fourth line repeats the first
        // one's caption, while FOX stands in all four.
        text += "Theme " + std::to_string(i % 3) + "|" + Words("FOX") + "\n";
    }
    const auto source = ThemeSources::ParseThemes(text, ThemeSources::RulesFor("English"));
    EXPECT_TRUE(HasProblem(source, 4, "\"Theme 0\" is used before, on line 1"));
    // Three themes may share a word. The problem is put on the line that goes past the limit and
    // lists the earlier lines too.
    EXPECT_TRUE(HasProblem(source, 4, "\"FOX\" stands in 4 themes (lines 1, 2, 3, 4)"));
    EXPECT_EQ(source.themes.size(), 4u) << "a theme that breaks a rule still makes its level";
}

TEST(ThemeList, DictionaryAndBlockListAreChecked) {
    const auto source = ThemeSources::ParseThemes("Pets|" + Words("FOX") + "\n", ThemeSources::RulesFor("English"));
    // The dictionary and the block list are in lower case while theme words are in upper case, so
    // the check has to bridge the two. PIG stands in both lists, which shows that a dictionary
    // word can still be blocked.
    const std::set<std::string> dictionary = {"cat", "dog", "cow", "pig", "fox"};
    const auto problems = ThemeSources::CheckWords(source.themes, dictionary, {"pig"});
    // Exactly two: the four other words must raise nothing. The assertion also guards the two
    // indexed reads below.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, "\"PIG\" is on the block list");
    EXPECT_EQ(problems[1].message, "\"HEN\" is not in the dictionary");
}

// Goes through the three steps of a verse edition: read the choice of verses, read their texts,
// then hold the chosen words against the texts.
TEST(VerseChoice, ReferencesAndVerseWordsAreChecked) {
    const auto rules = ThemeSources::RulesFor("Bible");
    const auto source = ThemeSources::ParseVerseChoice("Genesis 1:5|Day and Night|DAY NIGHT LIGHT\n"
                                                       "Genesis|No Number|DAY NIGHT LIGHT\n"
                                                       "-d /etc/passwd 1:1|Flag|DAY NIGHT LIGHT\n"
                                                       "1 John 4:19|We Love Him|LOVE FIRST MOON\n",
                                                       rules);
    EXPECT_TRUE(HasProblem(source, 2, "not a reference"));
    // Of four lines, the one without a chapter and verse number makes no theme. The "-d" line has
    // the form of a reference and is kept, to be caught later for want of a text.
    ASSERT_EQ(source.themes.size(), 3u);
    // The number is what follows the last space, so the leading 1 belongs to the book and not to
    // the verse.
    EXPECT_EQ(source.themes[2].book, "1 John");
    EXPECT_EQ(source.themes[2].number, "4:19");
    std::vector<SourceProblem> problems;
    const auto verses =
        ThemeSources::ParseVerseTexts("Genesis 1:5|And God called the light Day, and the darkness he called Night.\n"
                                      "1 John 4:19|We love him, because he first loved us.\nbroken line\n",
                                      problems);
    // Just "broken line" is reported, as it has no bar between a reference and a text.
    ASSERT_EQ(problems.size(), 1u);
    const auto wrong = ThemeSources::CheckVerseWords(source.themes, verses);
    // A theme without a text gives one problem, not one for each of its three words. DAY, NIGHT,
    // LIGHT, LOVE and FIRST are found although the verses write them in other case or with a comma
    // or full stop.
    ASSERT_EQ(wrong.size(), 2u);
    EXPECT_EQ(wrong[0].message, "no text for -d /etc/passwd 1:1");
    EXPECT_EQ(wrong[1].message, "\"MOON\" is not a word of 1 John 4:19");
}

TEST(VerseWords, PunctuationStaysInTheTokenButNotInItsWord) {
    // Spaces and punctuation go from both ends, more than one mark if need be ("heart!'"), but the
    // apostrophe inside LORD'S stays. A token of punctuation alone has an empty key, and ß has no
    // single capital here, so it stays.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Day,", "DAY"},     {"shepherd;", "SHEPHERD"}, {"want.", "WANT"},    {"(For", "FOR"}, {"life:", "LIFE"},
        {" light", "LIGHT"}, {"LORD'S", "LORD'S"},      {"heart!'", "HEART"}, {"?", ""},       {"Straße.", "STRAßE"},
    };
    for (const auto& [token, key] : cases) {
        EXPECT_EQ(WordText::VerseWordKey(token), key) << token;
    }
    LevelRecord record;
    for (const char* word : {"DAY", "NIGHT", "CALLED"}) {
        // The size is read before the word is added, so the words get the indexes 0, 1 and 2.
        record.themeWordList.push_back({word, false, false, static_cast<int>(record.themeWordList.size())});
    }
    LevelPacks::SetVerse(record, "And God called the light Day, and the darkness he called Night.");
    EXPECT_EQ(record.verse[0], "And") << "the first token has no space before it";
    EXPECT_EQ(record.verse[5], " Day,") << "the verse line shows the text as written, spaces included";
    // The indexes rise with the verse and do not follow the word list, which would give 5, 11, 2.
    // CALLED stands at tokens 2 and 10, and the earlier one counts.
    EXPECT_EQ(record.verseIndex, (std::vector<int>{2, 5, 11})) << "the first token of each word";
}

TEST(DifficultyCurve, StartsSmallAndGrows) {
    const LevelShape first = LevelPacks::ShapeFor(1);
    EXPECT_EQ(first.words, 3);
    EXPECT_LE(first.maxLength, 5);
    EXPECT_FALSE(first.reversible);
    int hidden = 0;
    // Starts at 2 because each level is held against the one before it. Sizes may stay level but
    // must not fall.
    for (int level = 2; level <= 600; ++level) {
        const LevelShape before = LevelPacks::ShapeFor(level - 1);
        const LevelShape shape = LevelPacks::ShapeFor(level);
        EXPECT_GE(shape.words, before.words) << level;
        EXPECT_GE(shape.maxLength, before.maxLength) << level;
        EXPECT_GE(shape.columns, before.columns) << level;
        EXPECT_GE(shape.minRows, before.minRows) << level;
        if (level <= 30) {
            EXPECT_EQ(shape.initialStep, 0) << level;
        } else if (shape.initialStep > 0) {
            ++hidden;
        }
    }
    // Levels 31 to 600 are 570, so a third is 190, and the tolerance lets 179 to 201 pass.
    EXPECT_NEAR(hidden / 570.0, 1.0 / 3, 0.02) << "a third of the levels after 30 hide their letters";
    // A curve that never changed would pass the loop above; this makes sure it does grow.
    EXPECT_GT(LevelPacks::ShapeFor(500).words, first.words);
}

TEST(WordChoice, ShortWordsFirstLeastUsedFirstAndNeverPastThreeLevels) {
    Theme theme;
    theme.words = {"CAT", "DOG", "HAMSTER", "FISH", "PARROT", "BIRD"};
    LevelShape shape;
    shape.words = 4;
    shape.maxLength = 4;
    std::map<std::string, int> uses = {{"CAT", 3}, {"DOG", 1}};
    // A fixed seed makes the draw repeatable. The result is sorted before comparing because the
    // test is about which words are taken, not their order.
    Random::InitState(7);
    auto chosen = LevelPacks::ChooseWords(theme, shape, uses);
    std::sort(chosen.begin(), chosen.end());
    // CAT is in three levels already; PARROT is the shortest word past the length.
    EXPECT_EQ(chosen, (std::vector<std::string>{"BIRD", "DOG", "FISH", "PARROT"}));
    // The call counts its choice into the map, so passing the same map from level to level is what
    // enforces the limit. CAT was not taken and keeps its 3.
    EXPECT_EQ(uses["DOG"], 2);
    EXPECT_EQ(uses["CAT"], 3);
    shape.words = 2;
    // A fresh map, or the counts of the first call would decide this one. All four short words
    // could serve, and two of them are unused.
    uses = {{"FISH", 1}, {"BIRD", 1}};
    chosen = LevelPacks::ChooseWords(theme, shape, uses);
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<std::string>{"CAT", "DOG"})) << "unused words first";
}

TEST(WordChoice, TheCaptionsWordsComeFirstAndAreKeptForTheirLevel) {
    Theme stars{0, "Count the Stars", {"TELL", "STARS", "SEED", "LOOK", "HEAVEN"}, "", "", ""};
    LevelShape shape;
    shape.words = 2;
    shape.maxLength = 4;
    std::map<std::string, int> uses;
    Random::InitState(3);
    const auto chosen = LevelPacks::ChooseWords(stars, shape, uses);
    // STARS has 5 letters and the shape asks for at most 4, but a word that stands in the caption
    // goes first.
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), "STARS"), chosen.end()) << "named, though longer than asked";

    // An earlier level leaves STARS to the two later levels that name it...
    Theme sky{0, "Night Sky", {"STARS", "MOON", "SUN", "DARK"}, "", "", ""};
    shape.words = 3;
    shape.maxLength = 5;
    uses = {{"STARS", 1}};
    // The last argument says how many later levels name a word. One use so far and two to come
    // make 3, the limit, so STARS is full for this level, and the other three words meet the
    // shape.
    auto plain = LevelPacks::ChooseWords(sky, shape, uses, {{"STARS", 2}});
    std::sort(plain.begin(), plain.end());
    EXPECT_EQ(plain, (std::vector<std::string>{"DARK", "MOON", "SUN"}));
    // ...unless it would be left with fewer than three words.
    sky.words = {"STARS", "MOON", "SUN"};
    // Set back because the call above counted MOON, SUN and DARK. Without STARS two words would
    // remain, so here the reservation gives way.
    uses = {{"STARS", 1}};
    EXPECT_EQ(LevelPacks::ChooseWords(sky, shape, uses, {{"STARS", 2}}).size(), 3u);
}

TEST(Chapters, TenLevelsEachOrMultiplesWhenNamesRunOut) {
    struct Case {
        int levels;
        int names;
        std::vector<int> sizes;
    };
    // Levels are dealt in tens. With more tens than names the spare ones go to the later chapters:
    // 50 levels are five tens for 3 names, so 10, 20, 20. Spare names are left over (5 names, 3
    // chapters), and with no names at all each ten is a chapter.
    const std::vector<Case> cases = {
        {30, 5, {10, 10, 10}},
        {50, 3, {10, 20, 20}},
        {70, 2, {30, 40}},
        {20, 0, {10, 10}},
    };
    for (const auto& c : cases) {
        std::vector<ChapterName> names;
        for (int i = 0; i < c.names; ++i) {
            names.push_back({"Place " + std::to_string(i), ""});
        }
        const auto chapters = LevelPacks::Chapters(c.levels, names, false);
        std::vector<int> sizes;
        for (const auto& chapter : chapters) {
            sizes.push_back(chapter.levelNumber);
        }
        EXPECT_EQ(sizes, c.sizes) << c.levels << " levels, " << c.names << " names";
    }
    const auto bible = LevelPacks::Chapters(100, {}, true);
    EXPECT_EQ(bible[0].show, "bg01");
    EXPECT_EQ(bible[9].show, "bg01") << "nine Bible backgrounds, in turn";
    // The eleventh chapter starts over at "1", as the other editions have ten pictures.
    EXPECT_EQ(LevelPacks::Chapters(110, {}, false)[10].show, "1");
    // A name shows the picture it chose, a name without one the picture of its turn.
    const auto chosen = LevelPacks::Chapters(30, {{"Lake", "3"}, {"Dunes", "2"}, {"Plain", ""}}, false);
    EXPECT_EQ(chosen[0].show, "3");
    EXPECT_EQ(chosen[1].show, "2");
    // Turns go by the chapter's place: the third gets picture 3 although Lake has already chosen
    // it.
    EXPECT_EQ(chosen[2].show, "3");
    EXPECT_EQ(LevelPacks::Chapters(10, {{"Dawn", "bg06"}}, true)[0].show, "bg06");
}

TEST(Chapters, EachLineNamesACaptionAndAPictureThatIsPainted) {
    struct Case {
        std::string line;
        std::string picture; // as read
        std::string problem; // empty: none
    };
    // The third column is a piece of the expected message. Where the picture is missing or unknown
    // it reads as empty, which leaves the chapter the picture of its turn; a name that is too long
    // keeps its valid picture.
    const std::vector<Case> cases = {
        {"Crystal Lake|3", "3", ""},
        {"  Crystal Lake | 10 ", "10", ""},
        {"Crystal Lake", "", "is \"Caption|picture\""},
        {"Crystal Lake|11", "", "\"11\" is not one of the backgrounds"},
        {"Crystal Lake|bg01", "", "not one of the backgrounds"},
        {"A Name Far Too Long For A Card|1", "1", "longer than 18"},
    };
    for (const auto& c : cases) {
        std::vector<SourceProblem> problems;
        const auto names = ThemeSources::ParseChapterNames(c.line, 18, LevelPacks::ChapterPictures(false), problems);
        // A faulty line still yields its name, so the names after it keep their places.
        ASSERT_EQ(names.size(), 1u) << c.line;
        EXPECT_EQ(names[0].picture, c.picture) << c.line;
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.line << ": " << problems[0].message;
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.line;
            EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problems[0].message;
        }
    }
    std::vector<SourceProblem> problems;
    // Both pictures exist in the Bible set, so the repeated caption is the one thing to report,
    // and it is put on the second line.
    ThemeSources::ParseChapterNames("Dawn|bg06\nDawn|bg01\n", 18, LevelPacks::ChapterPictures(true), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2);
}

TEST(Pack, SameSeedSamePackAndOneEditLeavesTheOtherLevels) {
    std::string error;
    const auto themes = Themes(30);
    // The number before the error text is the seed. Packs a and b share 5, and c differs from them
    // in nothing but its 6.
    const auto a = LevelPacks::Build(themes, {{"One", ""}, {"Two", ""}, {"Three", ""}}, false, {}, 5, error);
    ASSERT_TRUE(a) << error;
    const auto b = LevelPacks::Build(themes, {{"One", ""}, {"Two", ""}, {"Three", ""}}, false, {}, 5, error);
    const auto c = LevelPacks::Build(themes, {{"One", ""}, {"Two", ""}, {"Three", ""}}, false, {}, 6, error);
    ASSERT_EQ(a->levels.size(), 30u);
    int differ = 0;
    for (std::size_t i = 0; i < a->levels.size(); ++i) {
        EXPECT_EQ(LevelAsset::ToJson(a->levels[i]), LevelAsset::ToJson(b->levels[i]));
        differ += LevelAsset::ToJson(a->levels[i]) != LevelAsset::ToJson(c->levels[i]);
        std::string why;
        EXPECT_TRUE(LevelPacks::Fits(a->levels[i], why)) << i + 1 << ": " << why;
        // Chapters count from 1 and hold ten levels each here: index 9 is in chapter 1, index 10
        // in chapter 2.
        EXPECT_EQ(a->levels[i].chapterIndex, static_cast<int>(i) / 10 + 1);
    }
    // Not all 30 need to differ, so a few boards may come out the same under both seeds.
    EXPECT_GT(differ, 20) << "another seed lays other boards";
    auto edited = themes;
    // Level 5 loses a word. Themes share no words here, so the use counts of other levels stay as
    // they were, and level 7 can change only if the random draws of one level run on into the
    // next.
    edited[4].words.erase(edited[4].words.begin());
    const auto d = LevelPacks::Build(edited, {{"One", ""}, {"Two", ""}, {"Three", ""}}, false, {}, 5, error);
    EXPECT_NE(LevelAsset::ToJson(a->levels[4]), LevelAsset::ToJson(d->levels[4]));
    EXPECT_EQ(LevelAsset::ToJson(a->levels[6]), LevelAsset::ToJson(d->levels[6]));
}

TEST(Pack, LevelsComeInWholeChaptersAndEveryLevelKeepsThreeWords) {
    std::string error;
    const auto pack = LevelPacks::Build(Themes(27), {}, false, {}, 1, error);
    ASSERT_TRUE(pack) << error;
    // 27 themes fill two chapters of ten; the last 7 are counted as unused and not made into a
    // short chapter.
    EXPECT_EQ(pack->levels.size(), 20u);
    EXPECT_EQ(pack->unusedThemes, 7);
    // Nine themes do not fill one chapter, so there is no pack at all.
    EXPECT_FALSE(LevelPacks::Build(Themes(9), {}, false, {}, 1, error));
    // Four themes of the same three words: the fourth level would repeat them.
    std::vector<Theme> same(10, Theme{0, "Same", {"CAT", "DOG", "COW"}, "", "", ""});
    for (int i = 0; i < 10; ++i) {
        // The digit keeps the captions apart and names the level in the error: Same3 is the
        // fourth.
        same[static_cast<std::size_t>(i)].caption += std::to_string(i);
    }
    EXPECT_FALSE(LevelPacks::Build(same, {}, false, {}, 1, error));
    // After three levels CAT, DOG and COW have each reached the limit of three, so none is left
    // for the fourth, and the whole pack is refused.
    EXPECT_NE(error.find("level 4 (Same3) keeps 0 words"), std::string::npos) << error;
}

TEST(Pack, FitsRefusesWhatABoardCannotHold) {
    LevelRecord record;
    // A board that fits: CAT lies flat in the bottom row of 5 columns and 6 rows, and the letter
    // count agrees. Each case below copies it and spoils one field. The cases check the refusal,
    // not the reason given.
    record.mapSize = {5, 6};
    record.themeWordList = {{"CAT", false, false, 0}};
    record.letterList = {{u'C', {0, 0}, true, 0}, {u'A', {1, 0}, false, 0}, {u'T', {2, 0}, false, 0}};
    record.totalLetter = 3;
    std::string why;
    EXPECT_TRUE(LevelPacks::Fits(record, why)) << why;
    auto tooLong = record;
    tooLong.themeWordList[0].word = "CATERPILLAR";
    EXPECT_FALSE(LevelPacks::Fits(tooLong, why));
    auto miscounted = record;
    miscounted.totalLetter = 4;
    EXPECT_FALSE(LevelPacks::Fits(miscounted, why));
    auto twice = record;
    // The second CAT has its own index, 1, but no letter on the board carries that index.
    twice.themeWordList.push_back({"CAT", false, false, 1});
    EXPECT_FALSE(LevelPacks::Fits(twice, why));
    auto wide = record;
    wide.mapSize = {12, 6};
    EXPECT_FALSE(LevelPacks::Fits(wide, why));
}
