#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

class Node;
class Text;

// The level screen's interface shell: found words, the bonus-word button,
// the verse, the theme caption and the win panel. The board reports to it.
class UIPanelCtrl : public Component {
public:
    static constexpr const char* kTypeName = "UIPanelCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    // Found words of the level as shown, and the bonus words found.
    std::vector<std::string> foundWords;
    std::vector<std::string> foundBonusWords;
    bool winPanelShown = false;

    void InitialUI() {
        foundWords.clear();
        foundBonusWords.clear();
        winPanelShown = false;
    }
    void UpdateUIAfterSolvedWord(const std::string& word) { foundWords.push_back(word); }
    void UpdateUIAfterSolvedBonusWord(const std::string& word) { foundBonusWords.push_back(word); }
    // Bible edition: the verse word the found word flies to (none elsewhere).
    Node* UpdateVerse(const std::string& word) {
        (void)word;
        return nullptr;
    }
    void MoveVerse(Node& flying, Vector2 from, Node& verse) {
        (void)flying;
        (void)from;
        (void)verse;
    }
    void UpdateBonusWordButton() {}
    void UpdateUI() {}
    void FinishVerseOpening() {}
    // The level's theme above the board.
    Text* themeText = nullptr;
    void ShowThemeCaption();
    void ShowWinPanel(bool newest) {
        (void)newest;
        winPanelShown = true;
    }
    void Test_UnlockLevel(int level) { testUnlockLevel = level; }
    int testUnlockLevel = 0;
    int FoundWordCount() const { return static_cast<int>(foundWords.size()); }
};
