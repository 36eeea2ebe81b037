#pragma once

class CurrentGameData;
class Node;
class UIPanelCtrl;

// The level screen's panels beside the shell's bars: the bonus-word panel
// (its meter, its words and the collect button) and the cash feature's button.
void BuildBonusWordPanel(UIPanelCtrl& shell, CurrentGameData& data, Node* panelLayer, Node* bonusIcon);
void BuildWindfallButton(UIPanelCtrl& shell, Node* bottomBar);
