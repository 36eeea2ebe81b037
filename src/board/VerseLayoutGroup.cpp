/*
 * Fills the verse line with one token per piece of the level's verse, recolours found theme words
 * and blanks the remaining ones, then sizes the line around its rows. InitVerse resets the kept
 * tokens, refills them and starts RemoveSpace, which corrects the row starts at the end of the
 * frame. The line stays at its parked position until FinishBeginAnim moves it in. VerseWordList
 * may be longer than the current verse, so shownTokens_ marks how many of its tokens belong to
 * that verse.
 */
#include "board/VerseLayoutGroup.h"

#include "board/GridBuilder.h"
#include "board/LevelSession.h"
#include "board/SolveWordUI.h"
#include "board/WordGame.h"
#include "level/WordText.h"
#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/VerseSetting.h"

#include <algorithm>

namespace {
bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

VerseLayoutGroup::VerseLayoutGroup() = default;
VerseLayoutGroup::~VerseLayoutGroup() = default;

std::string VerseLayoutGroup::ReferenceFor(int level) {
    // Loads the verses once and keeps them in ownVerses_, so the pointer stays valid for later
    // calls. Data set from outside is used as it is and is not owned here.
    if (verseSettingData == nullptr) {
        ownVerses_ = std::make_unique<VerseSetting>(VerseSetting::Load());
        verseSettingData = ownVerses_.get();
    }
    const VerseObject* verse = verseSettingData->VerseOf(level);
    if (verse == nullptr || verse->book.empty()) {
        return {};
    }
    return verse->number.empty() ? verse->book : verse->book + " " + verse->number;
}

std::string VerseLayoutGroup::TokenWord(std::string_view token) {
    return WordText::VerseWordKey(token);
}

// Longer verses get smaller type: 35 tokens give 45, 36 give 40 and 46 give 38.
int VerseLayoutGroup::FontSizeFor(int tokens) {
    if (tokens <= 35) {
        return 45;
    }
    if (tokens <= 45) {
        return 40;
    }
    return 38;
}

void VerseLayoutGroup::InitVerse() {
    InitVerse(levelSession != nullptr ? levelSession->foundWords : std::vector<std::string>{},
              levelSession != nullptr ? levelSession->RemainingWords() : std::vector<std::string>{});
}

// Solved-word items are destroyed, but verse tokens are only reset and hidden, since InitVerse
// uses them again by index.
void VerseLayoutGroup::ResetVerseWord() {
    for (Node* item : SolvedWordList) {
        item->Destroy();
    }
    SolvedWordList.clear();
    SolvedWordListString.clear();
    for (Node* token : VerseWordList) {
        if (auto* word = token->GetComponent<SolveWordUI>()) {
            word->Init();
        }
        token->SetActive(false);
    }
}

void VerseLayoutGroup::AddVerseWord() {
    Node* token = VerseWordPre(&GetNode());
    token->SetParent(&GetNode());
    token->Rect().localScale = {1.0f, 1.0f};
    VerseWordList.push_back(token);
}

void VerseLayoutGroup::InitVerse(const std::vector<std::string>& solvedWords,
                                 const std::vector<std::string>& remainedWords) {
    Node& line = GetNode();
    line.SetActive(false);
    line.Rect().anchoredPosition = kParkedPosition;
    ResetVerseWord();
    const LevelRecord& record = levelSession != nullptr ? levelSession->record : CurrentGameData::gameData;
    const int count = static_cast<int>(record.verse.size());
    for (int i = 0; i < count; ++i) {
        // Tokens are made only past the end of the list: with 12 kept and a verse of 15, three are
        // added. Without a factory the verse is cut to the tokens there are.
        if (static_cast<std::size_t>(i) >= VerseWordList.size()) {
            if (!VerseWordPre) {
                break;
            }
            AddVerseWord();
        }
        Node* token = VerseWordList[static_cast<std::size_t>(i)];
        auto* word = token->GetComponent<SolveWordUI>();
        Text* text = word != nullptr && word->Word != nullptr ? word->Word : token->GetComponentInChildren<Text>(true);
        if (text != nullptr) {
            text->text = record.verse[static_cast<std::size_t>(i)];
        }
        // verseIndex holds token positions, so a word that also occurs at an unlisted position
        // stays plain there.
        const bool themed = std::find(record.verseIndex.begin(), record.verseIndex.end(), i) != record.verseIndex.end();
        const std::string asWord = TokenWord(record.verse[static_cast<std::size_t>(i)]);
        if (themed && Contains(solvedWords, asWord)) {
            if (text != nullptr) {
                text->color = SolveWordUI::kFoundColor;
            }
        } else if (themed && Contains(remainedWords, asWord)) {
            if (word != nullptr) {
                word->ShowBlank();
            } else if (text != nullptr) {
                text->color = Color::Clear();
            }
        }
        token->SetActive(true);
    }
    // Limited to the list: 20 pieces with 12 tokens give 12. RemoveSpace indexes up to this
    // number, which also keeps it off hidden tokens left from a longer verse.
    shownTokens_ = std::min(count, static_cast<int>(VerseWordList.size()));
    if (ReferenceText != nullptr) {
        ReferenceText->text = ReferenceFor(gameManager->currentLevel);
        ReferenceText->GetNode().SetActive(!ReferenceText->text.empty());
    }
    // Read after the reference was shown or hidden above: a visible reference 40 high gives 14 +
    // 40 = 54, a hidden one gives 14.
    padding.bottom = kBottomPadding + (ReferenceText != nullptr && ReferenceText->GetNode().ActiveSelf()
                                           ? RectLayout::Size(ReferenceText->GetNode()).y
                                           : 0.0f);
    ScaleFont(count);
    line.SetActive(true);
    StartCoroutine(RemoveSpace());
}

void VerseLayoutGroup::ScaleFont(int count) {
    const int size = FontSizeFor(count);
    for (Node* token : VerseWordList) {
        if (auto* word = token->GetComponent<SolveWordUI>()) {
            word->ScaleFont(size);
        }
    }
}

Routine VerseLayoutGroup::RemoveSpace() {
    co_await EndOfFrame();
    LayoutRebuilder::ForceRebuildLayoutImmediate(GetNode());
    if (VerseWordList.empty()) {
        co_return;
    }
    // The first token sets the starting row, so it does not count as wrapped and keeps its text.
    float rowY = VerseWordList.front()->Rect().anchoredPosition.y;
    for (int i = 0; i < shownTokens_; ++i) {
        Node* token = VerseWordList[static_cast<std::size_t>(i)];
        const float y = token->Rect().anchoredPosition.y;
        // y falls from row to row, and the half unit absorbs rounding: from -20, a token at -20.3
        // is in the same row and one at -75 starts a new one.
        if (y < rowY - 0.5f) {
            rowY = y;
            auto* word = token->GetComponent<SolveWordUI>();
            Text* text =
                word != nullptr && word->Word != nullptr ? word->Word : token->GetComponentInChildren<Text>(true);
            if (text != nullptr) {
                const std::string spaced = text->text;
                const std::size_t first = spaced.find_first_not_of(' ');
                text->text.erase(0, first == std::string::npos ? spaced.size() : first);
                // A token that wrapped only by its space would now fit the row above and run into the
                // word before it ("theearth."): it keeps its space and its row.
                LayoutRebuilder::ForceRebuildLayoutImmediate(GetNode());
                // A higher y than before means the trimmed token jumped to the row above, so its
                // text is put back. The rebuild brings the positions of the following tokens up to
                // date before the loop reads them.
                if (token->Rect().anchoredPosition.y > rowY + 0.5f) {
                    text->text = spaced;
                    LayoutRebuilder::ForceRebuildLayoutImmediate(GetNode());
                }
            }
        }
    }
}

// Compares by TokenWord, so `word` must already be in that form. Hidden tokens are passed over
// because they may still hold text of an earlier, longer verse.
Node* VerseLayoutGroup::ReviewSolvedWord(const std::string& word) const {
    for (Node* token : VerseWordList) {
        const Text* text = token->GetComponentInChildren<Text>(true);
        if (text != nullptr && token->ActiveSelf() && TokenWord(text->text) == word) {
            return token;
        }
    }
    return nullptr;
}

void VerseLayoutGroup::FinishBeginAnim() {
    // For other language types the line stays where InitVerse parked it.
    if (gameManager->getLanguageType() != 4) {
        return;
    }
    GetNode().Rect().anchoredPosition = kOpenPosition;
    if (auto* animator = GetNode().GetComponent<Animator>()) {
        animator->SetTrigger("Play");
    }
}

void VerseLayoutGroup::SetLayout() {
    // The line is as wide as the board less a margin, and as tall as its rows. It stands in the board's own
    // area, whose width is the board's screen width once the board has started; before that (the first
    // level's verse is laid out first) the area itself tells, so a wide screen does not wrap the verse early.
    RectTransform& rect = GetNode().Rect();
    const Node* area = GetNode().Parent();
    // Without an area of its own it takes the reference canvas's width.
    const float width = area != nullptr && !area->IsSceneRoot() ? RectLayout::Size(*area).x : 1080.0f;
    rect.sizeDelta.x = width - 100.0f;
    // The width goes in before the base layout and the height is taken after it: an area 1080 wide
    // gives a line of 980, and the height follows from the layout at that width.
    FlowLayoutGroup::SetLayout();
    rect.sizeDelta.y = PreferredSize().y;
    // A blank's box and marks follow its token's text (a row's leading space goes) and font size.
    for (Node* token : VerseWordList) {
        if (auto* word = token->ActiveSelf() ? token->GetComponent<SolveWordUI>() : nullptr) {
            word->FitBlank();
        }
    }
}
