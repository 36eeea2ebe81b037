#pragma once

class Node;
class WordGame;
class UIPanelCtrl;

// The testers' tools on the level screen of a non-release build: a small
// "DEV" button that opens and closes a panel with "Solve word" (the board's
// next straight word is found), "+1000" coins and a level field that unlocks
// the level typed into it. The level controller shows the button only in a
// non-release build; the panel starts closed.
void BuildLevelTestCanvas(WordGame& game, UIPanelCtrl& shell, Node* levelCanvas);
