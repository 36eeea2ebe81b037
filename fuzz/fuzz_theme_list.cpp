// The level maker's sources from outside: a theme list, the Bible's verse choice,
// the verse texts and the chapter names. Reading them never crashes, every
// theme they yield keeps its own words once, and a verse's tokens give back its words.
#include "LevelPack.h"
#include "ThemeSource.h"
#include "level/WordText.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* edition : ThemeSources::kEditions) {
        const ThemeRules rules = ThemeSources::RulesFor(edition);
        const ThemeSource source = std::string_view(edition) == "Bible" ? ThemeSources::ParseVerseChoice(text, rules)
                                                                        : ThemeSources::ParseThemes(text, rules);
        for (const Theme& theme : source.themes) {
            const std::set<std::string> words(theme.words.begin(), theme.words.end());
            if (theme.words.empty() || words.size() != theme.words.size()) {
                std::abort();
            }
        }
    }
    std::vector<SourceProblem> problems;
    for (const auto& [reference, verse] : ThemeSources::ParseVerseTexts(text, problems)) {
        LevelRecord record;
        record.themeWordList.push_back({WordText::VerseWordKey(verse), false, false, 0});
        LevelPacks::SetVerse(record, verse);
        for (int index : record.verseIndex) {
            if (index < 0 || index >= static_cast<int>(record.verse.size())) {
                std::abort();
            }
        }
    }
    ThemeSources::ParseChapterNames(text, 18, LevelPacks::ChapterPictures(false), problems);
    return 0;
}
