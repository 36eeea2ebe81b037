#pragma once

#include "platform/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CurrentGameData;
class Image;
class Node;
class Sound;
class Text;

// The bonus-word panel: the bonus words of this level, the reward meter they
// fill and, when it is full, the collect button that pays its coins.
class BonusWordPanel : public Component {
public:
    static constexpr const char* kTypeName = "BonusWordPanel";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;

    Image* BarImage = nullptr;  // meter fill
    Text* CountText = nullptr;  // coins of the next reward
    Node* RemindText = nullptr; // shown while the meter is not full
    Node* CollectButton = nullptr;
    Node* CollectEffect = nullptr;
    Node* FlowObject = nullptr; // the flow layout the word items stand in
    // Makes one word item under the parent: a text with a SolveBonusWordUI.
    std::function<Node*(Node* parent)> BonusWordPref;
    std::vector<std::string> BonusWordList;
    std::vector<Node*> BonusWordObjectList;
    Node* AddBonusWord = nullptr; // developer button
    CurrentGameData* playerData = nullptr;

    BonusWordPanel();

    // Lists a word once; a word already listed is left as it is.
    void AddBonusWordList(const std::string& word);
    void ResetSolvedBonusWord();
    void DisplayBonusWordPanel(bool flag);
    // Opens the panel on the current reward step.
    void UpdateBonusWordPanel();
    // Pays the reward of the current step when the meter is full: the words
    // spent, the reward counted and the coins are committed together, and the
    // panel shows the next step. Whether it paid.
    bool Collect();
    // Developer: one more bonus word, then the panel opens.
    void AddWordTest();
    // Appends a text to the list without an item (no caller in the game flow).
    void UpdateBonusWordList(const std::string& word);

private:
    // The meter, the collect button or the reminder, and the reward of the current step.
    void Redraw();
};
