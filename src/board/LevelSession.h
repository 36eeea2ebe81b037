#pragma once

#include "level/LevelRecord.h"

#include <string>
#include <vector>

// The running level: its record, the words found, the bonus words found, and the theme words still
// to find (the one list of them, in the level's own order). One per process (CurrentGameData::
// runningLevel, whose gameData and themeWordListRemain name its record and its list); the level
// screen's assembly hands the level controller's (WordGame::session) to the board, the save and the
// verse line, the controller to the layout generator.
struct LevelSession {
    // The level record being played (the loader hands it over; nothing else keeps a copy).
    LevelRecord record;
    std::vector<std::string> foundWords;
    std::vector<std::string> foundBonusWords;
    std::vector<ThemeWordObject> remainingThemeWords;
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
