#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class WordsMap;

// What a swipe's run of letters is, once the finger lifts.
enum class SwipeVerdict { None, ThemeWord, RepeatedThemeWord, BonusWord, RepeatedBonusWord, Invalid, TooShort };

// The name the driver and the logs use for a verdict ("theme word", "too short", ...).
std::string_view SwipeVerdictName(SwipeVerdict verdict);

// What a run is judged against. Theme words are upper case, bonus and dictionary words lower case.
struct SwipeWordLists {
    // Every theme word of the level, and those not found yet.
    const std::vector<std::string>* themeWords = nullptr;
    const std::vector<std::string>* remainingWords = nullptr;
    // A bonus word the player has earned before (in any level).
    std::function<bool(std::string_view)> earnedBonusWord;
    // The edition's dictionary; null: no bonus words.
    const WordsMap* dictionary = nullptr;
    // The very first level gives no bonus words.
    bool bonusWordsAllowed = true;
};

struct SwipeOutcome {
    SwipeVerdict verdict = SwipeVerdict::None;
    // The run as the tiles spell it (UTF-8), and its upper and lower case.
    std::string spelled;
    std::string upper;
    std::string lower;
};

// Judges the letters of a run (one per tile) with no side effects: a run of one or two tiles is too
// short; then a theme word (found before or not), an earned bonus word, a new bonus word in the
// dictionary, or invalid. Recording a new bonus word is the caller's.
SwipeOutcome JudgeSwipe(std::u16string_view run, const SwipeWordLists& lists);
