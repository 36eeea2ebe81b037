#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The hand-written sources of the level packs:
//  - content/<Edition>/Themes.txt: "Caption|WORD WORD ..." a line, easiest first;
//  - content/<Edition>/ChapterNames.txt: "Caption|picture" a line, the picture
//    (a chapter background the art tool paints) chosen to show what the caption names;
//  - content/Bible/Verses.txt: "Book C:V|Caption|WORD WORD ..." a line, the
//    words taken from the verse itself, whose text comes from the KJV package.
// '#' starts a comment line; blank lines are ignored.

// A rule a source line breaks, with its 1-based line number (0: the whole file).
struct SourceProblem {
    int line = 0;
    std::string message;
};

struct Theme {
    int line = 0;
    std::string caption;
    std::vector<std::string> words; // upper case, UTF-8
    // Bible: the verse reference ("Genesis 1:5"), its book ("Genesis") and number ("1:5").
    std::string reference;
    std::string book;
    std::string number;
};

struct ChapterName {
    std::string name;
    std::string picture; // empty: the line named none
};

struct ThemeSource {
    std::vector<Theme> themes;
    std::vector<SourceProblem> problems;
};

// The rules of the theme lists, per edition.
struct ThemeRules {
    std::u16string extraLetters; // letters beyond A-Z ("ÄÖÜß" ...)
    int captionMax = 20;
    int minWords = 6;
    int maxWords = 10;
    int minLength = 3;
    int maxLength = 8;
    int minShortWords = 3; // words of minLength..5 letters
    int maxThemesPerWord = 3;
};

namespace ThemeSources {
inline constexpr const char* kEditions[] = {"English", "German", "French", "Spanish", "Bible"};
// 0 English .. 4 Bible; -1 for another name.
int LanguageType(std::string_view edition);
ThemeRules RulesFor(std::string_view edition);

// Reads a theme list. Lines that cannot be read as a theme are problems and
// left out; themes that break a rule are kept (and the rule named as a problem),
// so a build goes on while the check fails.
ThemeSource ParseThemes(std::string_view text, const ThemeRules& rules);
// Reads the Bible's verse choice ("Reference|Caption|WORDS").
ThemeSource ParseVerseChoice(std::string_view text, const ThemeRules& rules);
// "Caption|picture" a line; `pictures` are the backgrounds a line may name.
std::vector<ChapterName> ParseChapterNames(std::string_view text, int captionMax,
                                           const std::vector<std::string>& pictures,
                                           std::vector<SourceProblem>& problems);

// Verse texts as the fetch script writes them: "Reference|text" a line.
std::map<std::string, std::string> ParseVerseTexts(std::string_view text, std::vector<SourceProblem>& problems);
// Splits a verse into the tokens the verse line shows: words with their punctuation,
// each after the first led by its space.
std::vector<std::string> VerseTokens(std::string_view verse);

// Theme words that are not in `dictionary` (lower case) or are on `blocked`.
std::vector<SourceProblem> CheckWords(const std::vector<Theme>& themes, const std::set<std::string>& dictionary,
                                      const std::set<std::string>& blocked);
// Bible: every word of a theme is a word of its verse.
std::vector<SourceProblem> CheckVerseWords(const std::vector<Theme>& themes,
                                           const std::map<std::string, std::string>& verses);
// A word list file (one word a line, '#' comments) as a set of lower-case words.
std::set<std::string> ParseWordSet(std::string_view text);
} // namespace ThemeSources
