#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

// The word-definition popup's keeper of the level's words. For now it keeps
// the found theme and bonus words and the word last asked for; the popup and
// the dictionary web service build on it.
class GameDictionaryManager : public Component {
public:
    static constexpr const char* kTypeName = "GameDictionaryManager";
    std::string_view TypeName() const override { return kTypeName; }

    std::vector<std::string> UnlockWords;
    std::vector<std::string> BonusWords;
    std::vector<std::string> CurWords;
    // The last look-up: the word and whether it pages through the bonus words.
    std::string CurrentWord;
    bool pagingBonusWords = false;
    int lookups = 0;

    void OnGameBegin();
    void OnPlayerUnlockNewWord(const std::string& word);
    void OnPlayerUnlockNewBonusWord(const std::string& word);
    void WordDefinitionFrom(const std::string& word, int from);
};
