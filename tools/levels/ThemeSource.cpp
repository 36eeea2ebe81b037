/*
 * Turns hand-written level source texts into themes, chapter names, verse texts and word sets, and
 * collects rule breaks as problems with line numbers instead of stopping at the first one. The
 * parsers share one path: ContentLines drops comments and blanks, Split and Trim cut the fields,
 * and the theme parsers then check each line before comparing the whole list. A theme can be
 * returned although problems were noted for it, so a caller has to look at the problems as well.
 * CheckWords and CheckVerseWords run afterwards on parsed themes, against sets and maps that
 * ParseWordSet and ParseVerseTexts can supply.
 */
#include "ThemeSource.h"

#include "level/WordText.h"

#include <algorithm>

namespace {
// The lines of a text without comments and blank lines, with their numbers.
std::vector<std::pair<int, std::string_view>> ContentLines(std::string_view text) {
    // The views point into the caller's text, which has to outlive the result.
    std::vector<std::pair<int, std::string_view>> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A newline at the very end leaves an empty rest, so it adds no extra line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before any line is skipped, so a reported number matches the line in the source
        // file.
        ++number;
        // Files with Windows line ends leave a carriage return here, which would otherwise stick
        // to the last word or picture name.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A comment may be indented, but a '#' after other text is part of the content. The line
        // is kept with its outer blanks; callers trim the fields.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        lines.emplace_back(number, line);
    }
    return lines;
}

// Returns one part more than there are separators, empty parts included: "A||B" gives "A", "" and
// "B", and an empty text gives one empty part. Callers rely on this to count fields and to notice
// doubled spaces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text = text.substr(at + 1);
    }
}

// Strips spaces and tabs at both ends; a blank text gives an empty view. For "  AB " the first
// kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Lower-case letters, digits, hyphens and apostrophes fail here unless the edition lists them as
// extra letters.
bool IsEditionLetter(char16_t c, const ThemeRules& rules) {
    return (c >= u'A' && c <= u'Z') || rules.extraLetters.find(c) != std::u16string::npos;
}

// Reads "WORD WORD ..." into theme.words; adds the rules a word or the list breaks.
void ReadWords(std::string_view text, Theme& theme, const ThemeRules& rules, std::vector<SourceProblem>& problems) {
    // Problems take their line from the theme, so theme.line has to be set before ReadWords is
    // called.
    const auto problem = [&](std::string message) { problems.push_back({theme.line, std::move(message)}); };
    if (text.empty()) {
        problem("no words");
        return;
    }
    // Only a space separates words. A tab between two words stays inside one piece and is reported
    // as a wrong character.
    for (std::string_view word : Split(text, ' ')) {
        if (word.empty()) {
            problem("words are separated by single spaces");
            continue;
        }
        // Letters are checked and counted in UTF-16 units, not in source bytes, so an accented
        // letter such as "Ä" counts as one.
        const std::u16string letters = WordText::ToUtf16(word);
        const bool allLetters =
            std::all_of(letters.begin(), letters.end(), [&](char16_t c) { return IsEditionLetter(c, rules); });
        if (!allLetters) {
            problem("\"" + std::string(word) + "\" has a character that is not an upper-case letter of the edition");
        }
        const int length = static_cast<int>(letters.size());
        if (length < rules.minLength || length > rules.maxLength) {
            problem("\"" + std::string(word) + "\" has " + std::to_string(length) + " letters (" +
                    std::to_string(rules.minLength) + " to " + std::to_string(rules.maxLength) + " allowed)");
        }
        // Only a repeated word is left out of the theme. A word with a wrong letter or length is
        // reported above and still added, so the count below doesn't raise a second problem for
        // it.
        if (std::find(theme.words.begin(), theme.words.end(), word) != theme.words.end()) {
            problem("\"" + std::string(word) + "\" stands twice in the theme");
            continue;
        }
        theme.words.emplace_back(word);
    }
    // Counts the words that were kept: five words with one of them repeated count as four.
    const int count = static_cast<int>(theme.words.size());
    if (count < rules.minWords || count > rules.maxWords) {
        problem("the theme has " + std::to_string(count) + " words (" + std::to_string(rules.minWords) + " to " +
                std::to_string(rules.maxWords) + " allowed)");
    }
    // Short means from the minimum length up to 5 letters, the longest word the smallest levels
    // want, so that early levels can be filled from the theme.
    const auto shortWords = std::count_if(theme.words.begin(), theme.words.end(), [&](const std::string& w) {
        const int length = WordText::Length(w);
        return length >= rules.minLength && length <= 5;
    });
    if (shortWords < rules.minShortWords) {
        problem("the theme needs at least " + std::to_string(rules.minShortWords) + " words of " +
                std::to_string(rules.minLength) + " to 5 letters");
    }
}

// Notes a problem but leaves the caption as it is; the theme is kept or dropped by its words
// alone.
void CheckCaption(const Theme& theme, int captionMax, std::vector<SourceProblem>& problems) {
    const int length = WordText::Length(theme.caption);
    if (length == 0) {
        problems.push_back({theme.line, "the caption is empty"});
    } else if (length > captionMax) {
        problems.push_back({theme.line, "the caption \"" + theme.caption + "\" is longer than " +
                                            std::to_string(captionMax) + " characters"});
    }
}

// Rules across the whole list: captions once, a word in at most so many themes.
void CheckAcrossThemes(ThemeSource& source, const ThemeRules& rules) {
    std::map<std::string, int> captions;
    std::map<std::string, std::vector<int>> wordLines;
    for (const Theme& theme : source.themes) {
        // emplace leaves an existing entry alone, so the map holds the line of the first use and
        // the message can point back to it.
        if (!captions.emplace(theme.caption, theme.line).second) {
            source.problems.push_back({theme.line, "the caption \"" + theme.caption + "\" is used before, on line " +
                                                       std::to_string(captions[theme.caption])});
        }
        for (const std::string& word : theme.words) {
            // ReadWords has already removed repeats within a theme, so each theme adds its line at
            // most once and the list size is the number of themes.
            wordLines[word].push_back(theme.line);
        }
    }
    for (const auto& [word, lines] : wordLines) {
        if (static_cast<int>(lines.size()) > rules.maxThemesPerWord) {
            std::string where;
            for (int line : lines) {
                where += (where.empty() ? "" : ", ") + std::to_string(line);
            }
            source.problems.push_back({lines.back(), "\"" + word + "\" stands in " + std::to_string(lines.size()) +
                                                         " themes (lines " + where + "), at most " +
                                                         std::to_string(rules.maxThemesPerWord) + " allowed"});
        }
    }
}

bool ByLine(const SourceProblem& a, const SourceProblem& b) {
    return a.line < b.line;
}
} // namespace

namespace ThemeSources {
// The type is the position of the name in kEditions, so reordering that list changes the numbers.
// The match is exact, and an unknown name gives -1.
int LanguageType(std::string_view edition) {
    for (int type = 0; type < 5; ++type) {
        if (edition == kEditions[type]) {
            return type;
        }
    }
    return -1;
}

// An edition without a branch here keeps the default rules. The three language branches change
// only the extra letters, and the Bible branch changes only the word counts and the themes allowed
// per word.
ThemeRules RulesFor(std::string_view edition) {
    ThemeRules rules;
    if (edition == "German") {
        rules.extraLetters = u"ÄÖÜß";
    } else if (edition == "French") {
        rules.extraLetters = u"ÉÈÊÀÂÇŒÎÏÔÛÙËŸÆ";
    } else if (edition == "Spanish") {
        rules.extraLetters = u"ÑÁÉÍÓÚÜ";
    } else if (edition == "Bible") {
        // A verse offers fewer fitting words than a topic does, and its common
        // words (LORD, GOD) stand in many verses: the level maker takes each
        // into at most three levels.
        rules.minWords = 3;
        rules.maxWords = 8;
        rules.minShortWords = 1;
        rules.maxThemesPerWord = 1000;
    }
    return rules;
}

ThemeSource ParseThemes(std::string_view text, const ThemeRules& rules) {
    ThemeSource source;
    for (const auto& [number, line] : ContentLines(text)) {
        // Exactly one bar is allowed; a line with none or with two is reported and skipped whole.
        const auto parts = Split(line, '|');
        if (parts.size() != 2) {
            source.problems.push_back({number, "a theme line is \"Caption|WORD WORD ...\""});
            continue;
        }
        Theme theme;
        theme.line = number;
        theme.caption = std::string(Trim(parts[0]));
        CheckCaption(theme, rules.captionMax, source.problems);
        ReadWords(Trim(parts[1]), theme, rules, source.problems);
        // A theme without words is dropped while its problems stay, so its caption takes no part
        // in the comparison across themes.
        if (!theme.words.empty()) {
            source.themes.push_back(std::move(theme));
        }
    }
    CheckAcrossThemes(source, rules);
    // The checks across themes add their problems after the per-line ones, and by word rather than
    // by line. The stable sort brings them into file order and keeps the order within a line.
    std::stable_sort(source.problems.begin(), source.problems.end(), ByLine);
    return source;
}

// Works like ParseThemes with a reference in front, which is split into book and number. A
// malformed reference skips the line before its caption and words are checked.
ThemeSource ParseVerseChoice(std::string_view text, const ThemeRules& rules) {
    ThemeSource source;
    std::map<std::string, int> references;
    for (const auto& [number, line] : ContentLines(text)) {
        const auto parts = Split(line, '|');
        if (parts.size() != 3) {
            source.problems.push_back({number, "a verse line is \"Book C:V|Caption|WORD WORD ...\""});
            continue;
        }
        Theme theme;
        theme.line = number;
        theme.reference = std::string(Trim(parts[0]));
        // The last space divides book from number, because a book name may contain spaces: "1 John
        // 3:16" splits at index 6 into "1 John" and "3:16".
        const std::size_t space = theme.reference.rfind(' ');
        const std::size_t colon = theme.reference.find(':', space == std::string::npos ? 0 : space);
        // Refuses a missing book, a missing colon, and an empty chapter or verse as in ":16" or
        // "3:". Only digits and colons may follow the space, so a range such as "3:16-17" is
        // refused too.
        if (space == std::string::npos || space == 0 || colon == std::string::npos || colon == space + 1 ||
            colon + 1 == theme.reference.size() ||
            theme.reference.find_first_not_of("0123456789:", space + 1) != std::string::npos) {
            source.problems.push_back({number, "\"" + theme.reference + "\" is not a reference like \"John 3:16\""});
            continue;
        }
        // A repeated verse is reported with the line of its first use, and its theme is still read
        // and kept.
        if (!references.emplace(theme.reference, number).second) {
            source.problems.push_back({number, "the verse " + theme.reference + " is chosen before, on line " +
                                                   std::to_string(references[theme.reference])});
        }
        theme.book = theme.reference.substr(0, space);
        theme.number = theme.reference.substr(space + 1);
        theme.caption = std::string(Trim(parts[1]));
        CheckCaption(theme, rules.captionMax, source.problems);
        ReadWords(Trim(parts[2]), theme, rules, source.problems);
        if (!theme.words.empty()) {
            source.themes.push_back(std::move(theme));
        }
    }
    CheckAcrossThemes(source, rules);
    std::stable_sort(source.problems.begin(), source.problems.end(), ByLine);
    return source;
}

// Each content line gives one entry, even when it has problems, so the order and number of
// chapters follow the source. Problems are appended to the caller's list unsorted.
std::vector<ChapterName> ParseChapterNames(std::string_view text, int captionMax,
                                           const std::vector<std::string>& pictures,
                                           std::vector<SourceProblem>& problems) {
    std::vector<ChapterName> names;
    for (const auto& [number, line] : ContentLines(text)) {
        const std::size_t bar = line.find('|');
        ChapterName chapter;
        // Without a bar, find gives npos and the whole line becomes the name, with an empty
        // picture.
        chapter.name = std::string(Trim(line.substr(0, bar)));
        if (bar == std::string_view::npos) {
            problems.push_back({number, "a chapter line is \"Caption|picture\""});
        } else {
            chapter.picture = std::string(Trim(line.substr(bar + 1)));
            if (std::find(pictures.begin(), pictures.end(), chapter.picture) == pictures.end()) {
                problems.push_back(
                    {number, "the chapter picture \"" + chapter.picture + "\" is not one of the backgrounds"});
                // An unknown picture is cleared so that the chapter counts as one without a
                // picture and takes a background in turn.
                chapter.picture.clear();
            }
        }
        if (WordText::Length(chapter.name) > captionMax) {
            problems.push_back({number, "the chapter name \"" + chapter.name + "\" is longer than " +
                                            std::to_string(captionMax) + " characters"});
        }
        // Runs before the chapter is added, so a name isn't compared with itself.
        if (std::find_if(names.begin(), names.end(), [&](const ChapterName& n) { return n.name == chapter.name; }) !=
            names.end()) {
            problems.push_back({number, "the chapter name \"" + chapter.name + "\" is used before"});
        }
        names.push_back(std::move(chapter));
    }
    return names;
}

// Maps each trimmed reference to its text. Lookups compare the reference exactly, so it has to be
// spelled as in the verse choice.
std::map<std::string, std::string> ParseVerseTexts(std::string_view text, std::vector<SourceProblem>& problems) {
    std::map<std::string, std::string> verses;
    for (const auto& [number, line] : ContentLines(text)) {
        // Only the first bar divides the line; later ones belong to the verse text. A line with
        // nothing after the bar is refused, so no stored text is empty.
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos || Trim(line.substr(bar + 1)).empty()) {
            problems.push_back({number, "a verse text line is \"Reference|text\""});
            continue;
        }
        // Assignment lets a later line for the same reference replace the earlier one, without a
        // problem.
        verses[std::string(Trim(line.substr(0, bar)))] = std::string(Trim(line.substr(bar + 1)));
    }
    return verses;
}

std::vector<std::string> VerseTokens(std::string_view verse) {
    // Every token after the first carries the space before it, so the verse line
    // reads with its spaces; the line drops the space of a token that starts a row.
    std::vector<std::string> tokens;
    for (std::string_view part : Split(verse, ' ')) {
        // Doubled or leading spaces give empty parts, which are dropped: "In  the" becomes "In"
        // and " the", with a single space.
        if (!part.empty()) {
            tokens.push_back(tokens.empty() ? std::string(part) : " " + std::string(part));
        }
    }
    return tokens;
}

// Both sets have to hold lower-case words, as ParseWordSet makes them, because only the theme's
// word is lowered here. The block list is asked first, so a blocked word gets one problem whether
// or not the dictionary knows it.
std::vector<SourceProblem> CheckWords(const std::vector<Theme>& themes, const std::set<std::string>& dictionary,
                                      const std::set<std::string>& blocked) {
    std::vector<SourceProblem> problems;
    for (const Theme& theme : themes) {
        for (const std::string& word : theme.words) {
            const std::string lower = WordText::ToLower(word);
            if (blocked.count(lower) != 0) {
                problems.push_back({theme.line, "\"" + word + "\" is on the block list"});
            } else if (dictionary.count(lower) == 0) {
                problems.push_back({theme.line, "\"" + word + "\" is not in the dictionary"});
            }
        }
    }
    return problems;
}

// Checks that each theme word can be found in its verse, using the same tokens that VerseTokens
// makes.
std::vector<SourceProblem> CheckVerseWords(const std::vector<Theme>& themes,
                                           const std::map<std::string, std::string>& verses) {
    std::vector<SourceProblem> problems;
    for (const Theme& theme : themes) {
        const auto verse = verses.find(theme.reference);
        // A missing text gives one problem for the theme instead of one for each of its words.
        if (verse == verses.end()) {
            problems.push_back({theme.line, "no text for " + theme.reference});
            continue;
        }
        std::set<std::string> keys;
        for (const std::string& token : VerseTokens(verse->second)) {
            // The key is compared with the theme word as written, without changing case, so both
            // have to be in the same form. A word repeated in the verse leaves one key.
            keys.insert(WordText::VerseWordKey(token));
        }
        for (const std::string& word : theme.words) {
            if (keys.count(word) == 0) {
                problems.push_back({theme.line, "\"" + word + "\" is not a word of " + theme.reference});
            }
        }
    }
    return problems;
}

// Takes one entry per line, lowered, so spellings that differ only in case become one. Spaces
// inside a line stay part of the entry.
std::set<std::string> ParseWordSet(std::string_view text) {
    std::set<std::string> words;
    for (const auto& [number, line] : ContentLines(text)) {
        words.insert(WordText::ToLower(Trim(line)));
    }
    return words;
}
} // namespace ThemeSources
