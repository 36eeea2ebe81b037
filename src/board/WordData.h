#pragma once

#include "level/WordsMap.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The word lists a swipe is judged against: the running level's theme words,
// the edition's dictionary ("<Edition>_Dic.txt" in the shipped folder) and the
// bonus words the player has earned, kept for good in "UsedExtraWord.txt" in
// the private folder (one file for every edition, appended to, never rewritten),
// so a bonus word pays only once in the player's whole history.
class WordData : public Component {
public:
    static constexpr const char* kTypeName = "WordData";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr const char* kExtraWordFileName = "UsedExtraWord.txt";

    WordData();

    // The dictionary, by first character.
    WordsMap wordsMap;
    // Theme words of the running level, upper case.
    std::vector<std::string> themeWords;
    // Every bonus word earned so far, in the order earned.
    std::vector<std::string> existExtraWords;

    // Empties the lists and starts loading them (once per run, at the first Play).
    void InitData();
    // Stepwise: reads the dictionary (a path with "://" is fetched over HTTP),
    // then the earned bonus words.
    Routine LoadWordData();
    bool IsLoaded() const { return loaded_; }
    // Whether InitData has started the loading this run.
    bool Started() const { return started_; }

    void ProcessWordSource(std::string text);
    // One earned word per line. Blank lines, line ends (LF or CRLF), a last
    // line without one, lines that are not text and repeats are skipped, so
    // the count is right and no word pays twice.
    void ProcessExtraWordData(std::string_view text);
    // Counts the earned words whose bonus count a kill kept from being
    // committed (the file is written first, the store right after).
    void SettleEarnedWordCredit();

    // Takes the theme words of the running level's record.
    void UpdateThemeWordData();

    // The three questions about a swipe, asked in this order.
    bool IsValidWord(std::string_view word) const;      // a theme word (upper case)
    bool IsExtraWordExist(std::string_view word) const; // an earned bonus word (lower case)
    // A new bonus word (lower case): recorded in the file and the list when it is one.
    bool IsExtraWord(std::string_view word);
    // Records a new bonus word (lower case) in the file and the list; false (logged, not recorded)
    // when the file cannot be written.
    bool RecordExtraWord(std::string_view word);

    // Appends the word to the earned-words file; false when it could not be written.
    bool WriteFile(std::string_view extraWord);
    int returnExistExtraWords() const { return static_cast<int>(existExtraWords.size()); }

    static std::filesystem::path ExtraWordFile();
    // The running edition's dictionary path (or URL).
    static std::string DictionaryPath();

private:
    // Looks words up without copying them into a string first.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_set<std::string, TextHash, std::equal_to<>> existExtraSet_;
    RoutineId loadRoutine_ = 0;
    bool loaded_ = false;
    bool started_ = false;
};
