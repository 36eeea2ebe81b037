#pragma once

class CurrentGameData;
class GameManager;
class Loop;
class Sound;
namespace CommonCode {
class AdsManager;
}
class WordGame;

// The level screen: background, the board with its tiles and thumb, the word
// bubble, the combo display, the blockers and covers, and the level controller
// with the board, the layout generator and the input watcher.
WordGame& BuildLevelScreen(Loop& loop, CurrentGameData& playerData, GameManager& gameManager, Sound* sound,
                           CommonCode::AdsManager* adsManager);
