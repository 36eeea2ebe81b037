#pragma once

class CurrentGameData;
class Node;
class WordGame;

// The interface shell around the board, as a player sees it: the top bar
// (settings, level caption, coins with the buy button), the bottom bar (the
// bonus-word button and the three hint buttons with their badges), the found
// words above the board (the verse line in the Bible edition), the theme
// banner and caption, the notice bubble, the combo border, the chapter
// background, and the settings and privacy pages on the layer above.
struct LevelShellParts {
    Node* inGameCanvas = nullptr; // the board's layer
    Node* gamePanel = nullptr;    // the board and its bubble
    Node* panelLayer = nullptr;   // the layer above the board
    Node* shell = nullptr;        // carries the UIPanelCtrl
};

void BuildLevelShell(WordGame& game, CurrentGameData& data, const LevelShellParts& parts);
