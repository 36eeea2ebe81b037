#pragma once

#include <string>
#include <vector>

// The words of the running level: those found, the bonus words found, and the theme words still to
// find as text in the level's own order (the search and the driver read them so; the generator
// reverses CurrentGameData::themeWordListRemain at every layout). One per level screen: the level
// controller (WordGame::session) owns it and hands it to the save and the verse line. The record and
// the remaining theme words themselves are still the player data's statics (CurrentGameData::gameData,
// themeWordListRemain).
struct LevelSession {
    std::vector<std::string> foundWords;
    std::vector<std::string> remainingWords;
    std::vector<std::string> foundBonusWords;
};
