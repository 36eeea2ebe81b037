/*
 * Turns a run of letters into one verdict. JudgeSwipe derives the upper and lower case spellings
 * first, because theme words are compared in upper case while earned and dictionary words use
 * lower case. It then tries its tests in a fixed order and stops at the first that fits.
 */
#include "boardmodel/SwipeJudge.h"

#include "level/WordText.h"
#include "level/WordsMap.h"

#include <algorithm>

std::string_view SwipeVerdictName(SwipeVerdict verdict) {
    switch (verdict) {
    case SwipeVerdict::None:
        return "none";
    case SwipeVerdict::ThemeWord:
        return "theme word";
    case SwipeVerdict::RepeatedThemeWord:
        return "theme word found before";
    case SwipeVerdict::BonusWord:
        return "bonus word";
    case SwipeVerdict::RepeatedBonusWord:
        return "repeated bonus word";
    case SwipeVerdict::Invalid:
        return "invalid";
    case SwipeVerdict::TooShort:
        return "too short";
    }
    return "none";
}

namespace {
// A null list holds nothing; the comparison is exact, so the caller must pass the list's case.
bool Holds(const std::vector<std::string>* words, const std::string& word) {
    return words != nullptr && std::find(words->begin(), words->end(), word) != words->end();
}

bool InDictionary(const SwipeWordLists& lists, const std::string& lower) {
    if (!lists.bonusWordsAllowed || lists.dictionary == nullptr || lower.empty()) {
        return false;
    }
    const std::u16string wide = WordText::ToUtf16(lower);
    return !wide.empty() && lists.dictionary->HasBucket(wide.front()) && lists.dictionary->Contains(lower);
}
} // namespace

SwipeOutcome JudgeSwipe(std::u16string_view run, const SwipeWordLists& lists) {
    SwipeOutcome outcome;
    outcome.spelled = WordText::ToUtf8(run);
    outcome.upper = WordText::ToUpper(outcome.spelled);
    outcome.lower = WordText::ToLower(outcome.spelled);
    // Counts UTF-16 units, not bytes: a run "éé" has size 2 and is too short, though its UTF-8
    // form takes four bytes.
    if (run.size() <= 2) {
        outcome.verdict = SwipeVerdict::TooShort;
    } else if (Holds(lists.themeWords, outcome.upper)) {
        // A word in themeWords but no longer in remainingWords was found before.
        outcome.verdict =
            Holds(lists.remainingWords, outcome.upper) ? SwipeVerdict::ThemeWord : SwipeVerdict::RepeatedThemeWord;
    } else if (lists.earnedBonusWord && lists.earnedBonusWord(outcome.lower)) {
        // Tested ahead of the dictionary, so an earned word counts as repeated even where
        // bonusWordsAllowed is false.
        outcome.verdict = SwipeVerdict::RepeatedBonusWord;
    } else if (InDictionary(lists, outcome.lower)) {
        outcome.verdict = SwipeVerdict::BonusWord;
    } else {
        outcome.verdict = SwipeVerdict::Invalid;
    }
    return outcome;
}
