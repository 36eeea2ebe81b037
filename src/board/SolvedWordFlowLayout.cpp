#include "board/SolvedWordFlowLayout.h"

#include "level/WordText.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "progression/GameManager.h"

#include <algorithm>

namespace {
bool Listed(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}
} // namespace

Node* SolvedWordFlowLayout::MakeItem(const std::string& word) {
    Node* item = SolvedWordPre(&GetNode());
    // The Bible edition shows found words in the verse line instead.
    if (gameManager->getLanguageType() == 4) {
        item->SetActive(false);
    }
    if (auto* text = item->GetComponentInChildren<Text>(true)) {
        text->text = WordText::ShownUpper(word);
    }
    item->SetParent(&GetNode());
    item->Rect().localScale = {1.0f, 1.0f};
    return item;
}

void SolvedWordFlowLayout::AddSolvedWord(const std::string& word) {
    if (Listed(SolvedWordListString, word)) {
        return;
    }
    SolvedWordListString.push_back(word);
    if (!SolvedWordPre) {
        return;
    }
    SolvedWordList.push_back(MakeItem(word));
}

float SolvedWordFlowLayout::HeightFor(const std::vector<std::string>& words) {
    // Stand-ins for the words not shown yet are laid out with the shown ones, then taken away.
    std::vector<std::string> added;
    std::vector<Node*> standIns;
    for (const std::string& word : words) {
        if (SolvedWordPre && !Listed(SolvedWordListString, word) && !Listed(added, word)) {
            added.push_back(word);
            standIns.push_back(MakeItem(word));
        }
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(GetNode());
    // Nothing shown (the Bible edition's hidden items): the list takes no room at all.
    const auto shown = [](const Node* item) { return item->ActiveSelf(); };
    const bool any = std::any_of(SolvedWordList.begin(), SolvedWordList.end(), shown) ||
                     std::any_of(standIns.begin(), standIns.end(), shown);
    const float height = any ? PreferredSize().y : 0.0f;
    for (Node* item : standIns) {
        item->SetActive(false);
        item->Destroy();
    }
    return height;
}

void SolvedWordFlowLayout::FollowScreen() {
    const Node* area = GetNode().Parent();
    if (!followScreen || area == nullptr) {
        return;
    }
    const Vector2 size = RectLayout::Size(*area);
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const float scale = std::clamp(wordScale, 1.0f, kMaxScale);
    RectTransform& rect = GetNode().Rect();
    rect.localScale = {scale, scale};
    rect.sizeDelta.x = (size.x - 2.0f * sideMargin) / scale;
}

void SolvedWordFlowLayout::SetLayout() {
    FollowScreen();
    FlowLayoutGroup::SetLayout();
}

void SolvedWordFlowLayout::ResetSolvedWord() {
    for (Node* item : SolvedWordList) {
        item->Destroy();
    }
    SolvedWordList.clear();
    SolvedWordListString.clear();
}
