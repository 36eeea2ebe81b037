#pragma once

#include <string>

class CurrentGameData;
class GameManager;
class HomeScreen;
class Sound;
class WordGame;

// The game's own screens as a player meets them at launch: the home screen
// (title, chapter background, first-start loading bar, Play, settings,
// privacy and contact), the map it leads to, and the start-up's managers
// (the new-day timer, the daily gift, quests, energy, subscription, cash
// reward). Every front end builds the same scene.
// The level screen hears the map's level selection. A level screen built before is wired
// to the home screen here; one built after it is wired with ConnectLevelScreen.
HomeScreen& BuildHomeScene(CurrentGameData& playerData, GameManager& gameManager, WordGame* levelScreen, Sound* sound);
// Wires the level screen to the home screen: the new day's free hints reach its prop-hint
// button, and a level started from the home screen hides the home page.
void ConnectLevelScreen(HomeScreen& home, WordGame& levelScreen);

// The edition's title, as the home screen and the window show it.
std::string EditionTitle(int languageType);
