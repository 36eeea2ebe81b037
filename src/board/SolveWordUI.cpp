/*
 * Styles one word item and hands its text to the shell that shows the dictionary entry. Word and
 * m_Image may each be unset, and a missing one is skipped.
 */
#include "board/SolveWordUI.h"

#include "features/UIPanelCtrl.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/GameManager.h"

namespace {
// A set shell wins; otherwise the scene is searched from its root on each call, as the result is
// not stored.
UIPanelCtrl* Shell(UIPanelCtrl* set) {
    if (set != nullptr) {
        return set;
    }
    return Loop::Current().Root().GetComponentInChildren<UIPanelCtrl>(true);
}
} // namespace

SolveWordUI::SolveWordUI() {
    DefineOperation("SendWord", [this] { SendWord(); });
}

void SolveWordUI::SendWord() {
    // Definitions are English; the Bible edition shows none either.
    if (GameManager::Instance().getLanguageType() != 0 || Word == nullptr) {
        return;
    }
    if (UIPanelCtrl* shell = Shell(uiPanelCtrlScr)) {
        shell->DisplaySolveWordDictionary(Word->text);
    }
}

// VerseLayoutGroup::ResetVerseWord calls this on reused tokens, so the last verse's colour and box
// do not carry over.
void SolveWordUI::Init() {
    if (Word != nullptr) {
        Word->color = Color::White();
    }
    if (m_Image != nullptr) {
        m_Image->SetEnabled(false);
    }
}

void SolveWordUI::ScaleFont(int fontSize) {
    if (Word != nullptr) {
        Word->fontSize = fontSize;
    }
}

void SolveWordUI::ReviewSolvedWord() {
    if (Word != nullptr) {
        Word->color = kFoundColor;
    }
    if (m_Image != nullptr) {
        m_Image->SetEnabled(false);
    }
}
