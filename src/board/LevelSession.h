#pragma once

#include "level/LevelRecord.h"

#include <string>
#include <vector>

// The words of the running level: those found, the bonus words found, and the theme words still to
// find (the one list of them, CurrentGameData::themeWordListRemain, in the level's own order). One per
// level screen: the level controller (WordGame::session) owns it and hands it to the save, the verse
// line, the layout generator and the driver. The record itself is still the player data's static
// (CurrentGameData::gameData).
struct LevelSession {
    explicit LevelSession(std::vector<ThemeWordObject>& remaining) : remainingThemeWords(remaining) {}

    std::vector<std::string> foundWords;
    std::vector<std::string> foundBonusWords;
    std::vector<ThemeWordObject>& remainingThemeWords;
    // The layout generator reverses the words it lays out at every attempt; the order it took last
    // is the level's order reversed (the next layout starts from it, as every layout always has).
    bool layoutOrderReversed = false;

    // The remaining theme words as text, in the level's order.
    std::vector<std::string> RemainingWords() const {
        std::vector<std::string> words;
        for (const ThemeWordObject& word : remainingThemeWords) {
            words.push_back(word.word);
        }
        return words;
    }
};
