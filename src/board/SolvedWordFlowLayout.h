#pragma once

#include "platform/LayoutGroup.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameManager;
class Node;

// The found-word list above the board: the engine's flow layout with the
// game's list of items, one per word found, in the order found.
class SolvedWordFlowLayout : public FlowLayoutGroup {
public:
    static constexpr const char* kTypeName = "SolvedWordFlowLayout";
    std::string_view TypeName() const override { return kTypeName; }

    // Makes one found-word item under the parent; it carries a text and a SolveWordUI.
    std::function<Node*(Node* parent)> SolvedWordPre;
    GameManager* gameManager = nullptr;
    std::vector<Node*> SolvedWordList;
    std::vector<std::string> SolvedWordListString;
    // The level screen's list spans the screen less `sideMargin` at each side, its words drawn
    // `wordScale` times their authored size (the board grows them into height it cannot use).
    // Off: the list keeps its authored size.
    bool followScreen = false;
    float sideMargin = 40.0f;
    float wordScale = 1.0f;
    static constexpr float kMaxScale = 1.5f;

    // Shows a word once; a word already listed is left as it is.
    void AddSolvedWord(const std::string& word);
    void ResetSolvedWord();
    // The height the list takes once it shows these words as well as those it shows now.
    float HeightFor(const std::vector<std::string>& words);

    void SetLayout() override;

protected:
    // Sizes the list for its area when it follows the screen.
    void FollowScreen();

private:
    Node* MakeItem(const std::string& word);
};
