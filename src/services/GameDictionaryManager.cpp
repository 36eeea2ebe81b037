/*
 * Collects the words found during a level in two lists and, on a look-up, picks the list to page
 * through. OnGameBegin empties the lists but leaves the last looked-up word and the look-up count.
 */
#include "services/GameDictionaryManager.h"

#include "level/WordText.h"
#include "platform/AnalyticsSdk.h"

#include <algorithm>

namespace {
void AddOnce(std::vector<std::string>& words, const std::string& word) {
    const std::string lower = WordText::ToLower(word);
    // Comparing in lower case makes "Cat" and "CAT" one entry; the words stay in the order first
    // found.
    if (std::find(words.begin(), words.end(), lower) == words.end()) {
        words.push_back(lower);
    }
}
} // namespace

void GameDictionaryManager::OnGameBegin() {
    UnlockWords.clear();
    BonusWords.clear();
    CurWords.clear();
}

void GameDictionaryManager::OnPlayerUnlockNewWord(const std::string& word) {
    AddOnce(UnlockWords, word);
}

void GameDictionaryManager::OnPlayerUnlockNewBonusWord(const std::string& word) {
    AddOnce(BonusWords, word);
}

void GameDictionaryManager::WordDefinitionFrom(const std::string& word, int from) {
    pagingBonusWords = from != 0;
    // This is a copy, so words found later appear in it only after the next look-up.
    CurWords = pagingBonusWords ? BonusWords : UnlockWords;
    CurrentWord = WordText::ToLower(word);
    ++lookups;
    AnalyticsSdk::Design("DictPopup");
}
