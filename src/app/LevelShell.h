#pragma once

class CurrentGameData;
class Node;
class WordGame;

// The interface shell around the board, as a player sees it: the top bar
// (settings, level caption, coins with the buy button), the bottom bar (the
// bonus-word button and the three hint buttons with their badges), the found
// words above the board (the verse line in the Bible edition) under the theme
// caption with its count of words found, the notice bubble, the combo border, the chapter
// background, and the settings and privacy pages on the layer above.
struct LevelShellParts {
    Node* inGameCanvas = nullptr; // the board's layer
    Node* gamePanel = nullptr;    // the board and its bubble
    Node* panelLayer = nullptr;   // the layer above the board
    Node* shell = nullptr;        // carries the UIPanelCtrl
};

// From the top of the screen down: the top bar (200 units), the theme caption, then the found words
// (or the verse line); the word bubble (its centre `kBubbleY` above the screen's middle) sits under
// the caption on a 9:16 screen.
namespace LevelLayout {
inline constexpr float kCaptionTop = -208.0f;
inline constexpr float kCaptionHeight = 80.0f;
inline constexpr float kCaptionWidth = 820.0f;
inline constexpr float kFoundWordsTop = -298.0f;
inline constexpr float kBubbleY = 594.0f;
} // namespace LevelLayout

void BuildLevelShell(WordGame& game, CurrentGameData& data, const LevelShellParts& parts);
