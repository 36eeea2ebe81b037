#pragma once

#include "platform/LayoutGroup.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Node;

// The found-word list above the board: the engine's flow layout with the
// game's list of items, one per word found, in the order found.
class SolvedWordFlowLayout : public FlowLayoutGroup {
public:
    static constexpr const char* kTypeName = "SolvedWordFlowLayout";
    std::string_view TypeName() const override { return kTypeName; }

    // Makes one found-word item under the parent; it carries a text and a SolveWordUI.
    std::function<Node*(Node* parent)> SolvedWordPre;
    std::vector<Node*> SolvedWordList;
    std::vector<std::string> SolvedWordListString;

    // Shows a word once; a word already listed is left as it is.
    void AddSolvedWord(const std::string& word);
    void ResetSolvedWord();
    // The height the list takes once it shows these words as well as those it shows now.
    float HeightFor(const std::vector<std::string>& words);

private:
    Node* MakeItem(const std::string& word);
};
