#pragma once

#include <string>

class CurrentGameData;
class Login;
class WordGame;

// The game's own screens as a player meets them at launch: the home screen
// (title, chapter background, first-start loading bar, Play, settings,
// privacy and contact), the map it leads to, and the start-up's managers
// (the new-day timer, the daily gift, quests, energy, subscription, cash
// reward). Every front end builds the same scene.
// The level screen hears the map's level selection (`levelScreen` is kept for the callers).
Login& BuildHomeScene(CurrentGameData& currentGameData, WordGame* levelScreen);

// The edition's title, as the home screen and the window show it.
std::string EditionTitle(int languageType);
