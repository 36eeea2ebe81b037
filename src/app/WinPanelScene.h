#pragma once

class CurrentGameData;
class Node;
class WordGame;

// The win panel as a player sees it, on the level screen's panel layer below
// the end-of-level blocker and the covers: the level's title, theme and
// words, the total score, the ten-step chapter bar with its chest, the
// percentile line, the emotion question, the Next button with its energy
// icon, the Bible button and cash boxes, and the chapter-reward panel (with
// and without a video) whose coins fly to the coin counter. Wires the
// level shell's WinPanelCtrl to all of it.
void BuildWinPanel(WordGame& game, CurrentGameData& data, Node* panelLayer);
