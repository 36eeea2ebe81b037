#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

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
    // Level start: the bank's button shows the bank's state. Counted for now.
    int levelStarts = 0;
    void InitPiggy() { ++levelStarts; }
    // Level end: the bank's button leaves before the win panel opens (one frame for now).
    Routine HidePiggyButtonIE() { co_await NextFrame(); }
};
