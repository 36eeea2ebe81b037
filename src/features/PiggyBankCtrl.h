#pragma once

#include "platform/Component.h"

#include <string_view>

// The piggy bank of the level screen: golden letters found drop coins into it.
class PiggyBankCtrl : public Component {
public:
    static constexpr const char* kTypeName = "PiggyBankCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    // Golden letters paid in during this run, and the theme words of the level.
    int goldLettersAdded = 0;
    int levelWordCount = 0;

    void AddGoldLetter(int count) { goldLettersAdded += count; }
    void UpdateLetterCoin(int wordCount) { levelWordCount = wordCount; }
};
