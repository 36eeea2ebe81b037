#include "board/SolvedWordFlowLayout.h"

#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/GameManager.h"

#include <algorithm>

void SolvedWordFlowLayout::AddSolvedWord(const std::string& word) {
    if (std::find(SolvedWordListString.begin(), SolvedWordListString.end(), word) != SolvedWordListString.end()) {
        return;
    }
    SolvedWordListString.push_back(word);
    if (!SolvedWordPre) {
        return;
    }
    Node* item = SolvedWordPre(&GetNode());
    // The Bible edition shows found words in the verse line instead.
    if (GameManager::Instance().getLanguageType() == 4) {
        item->SetActive(false);
    }
    if (auto* text = item->GetComponentInChildren<Text>(true)) {
        text->text = word;
    }
    item->SetParent(&GetNode());
    item->Rect().localScale = {1.0f, 1.0f};
    SolvedWordList.push_back(item);
}

void SolvedWordFlowLayout::ResetSolvedWord() {
    for (Node* item : SolvedWordList) {
        item->Destroy();
    }
    SolvedWordList.clear();
    SolvedWordListString.clear();
}
