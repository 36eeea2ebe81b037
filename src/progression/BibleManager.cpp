/*
 * Runs a book of verses with two page nodes that swap places by sibling order: child 0 waits
 * behind, child 1 is in front. The manager picks a level, writes its verse onto a page and sets
 * that page's animation type; the animation then calls back into the page by name to reorder it
 * and release the input blocker. curLevel is the state the arrows, caption and jump share, and it
 * stays between 1 and the newest completed level once the book has opened.
 */
#include "progression/BibleManager.h"

#include "features/Sound.h"
#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LanguageUISetting.h"
#include "progression/VerseSetting.h"
#include "services/CompanySDKInterfaces.h"

#include <algorithm>

namespace {
constexpr int kPageTurnClip = 43;
constexpr int kOpenClip = 44;
constexpr int kCloseClip = 2;
// Values of the animator's "Type". The page callbacks put it back to kIdle once a turn is under
// way or over.
enum PageAnimation { kIdle = 0, kTurnAway = 1, kJumpAway = 2, kOpen = 3, kTurnBack = 4 };

void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}
} // namespace

// ---- VersePaperView ----

VersePaperView::VersePaperView() {
    DefineOperation("PreFlip", [this] { PreFlip(); });
    DefineOperation("NextFlip", [this] { NextFlip(); });
    DefineOperation("FinishFlipAnim", [this] { FinishFlipAnim(); });
    DefineOperation("FinishDisplayAnim", [this] { FinishDisplayAnim(); });
    DefineOperation("StartVerseFlipAnim", [this] { StartVerseFlipAnim(); });
    DefineOperation("FinishVerseFlipAnim", [this] { FinishVerseFlipAnim(); });
}

void VersePaperView::ShowPaperInfo(const VerseObject& v) {
    shownLevel = v.levelID;
    if (verseText != nullptr) {
        verseText->text = v.verse;
    }
    if (chapterNumberText != nullptr) {
        chapterNumberText->text = v.number;
    }
    if (chapterBookText != nullptr) {
        chapterBookText->text = v.book;
    }
    GetNode().SetActive(true);
    FitVerse();
}

void VersePaperView::FitVerse() {
    if (verseText == nullptr) {
        return;
    }
    // A long verse takes a smaller font rather than running off its paper.
    const Vector2 box = RectLayout::Size(verseText->GetNode());
    // Starts again from full size, since the page may still carry the smaller font of an earlier
    // long verse.
    verseText->fontSize = kVerseFontSize;
    // Steps down by 2 from 60 and stops at 30, even if the verse is still too tall there.
    while (verseText->fontSize > kVerseFontSize / 2 && verseText->PreferredHeight() > box.y) {
        verseText->fontSize -= 2;
    }
}

void VersePaperView::DisplayPaper(const VerseObject& v) {
    ShowPaperInfo(v);
    StartPaperAnimation(kOpen);
}

void VersePaperView::StartPaperAnimation(int type) {
    SetType(type);
    if (bibleManager != nullptr) {
        Show(bibleManager->BlockPanel, true);
    }
}

void VersePaperView::PreFlip() {
    // As last sibling the page becomes child 1, so PageView(1) now finds it as the front page.
    GetNode().SetAsLastSibling();
}

void VersePaperView::FinishFlipAnim() {
    // The page turned away goes behind and becomes child 0, ready to take the next verse, while
    // the other page moves up to the front.
    GetNode().SetAsFirstSibling();
    SetType(kIdle);
    HideBlocker();
}

void VersePaperView::FinishDisplayAnim() {
    SetType(kIdle);
    HideBlocker();
}

void VersePaperView::StartVerseFlipAnim() {
    // Only the type is reset here; the blocker stays up until FinishVerseFlipAnim.
    SetType(kIdle);
}

void VersePaperView::FinishVerseFlipAnim() {
    HideBlocker();
}

void VersePaperView::SetType(int type) {
    if (animator != nullptr) {
        animator->SetInteger("Type", type);
    }
}

void VersePaperView::HideBlocker() {
    if (bibleManager != nullptr) {
        Show(bibleManager->BlockPanel, false);
    }
}

// ---- BibleManager ----

BibleManager::BibleManager() {
    DefineOperation("ShowButtons", [this] { ShowButtons(); });
}

int BibleManager::NewestLevel() const {
    // The unlocked level is not yet won, so with level 8 unlocked the newest verse belongs to
    // level 7.
    return gameManager->UnlockLevel() - 1;
}

const VerseObject& BibleManager::VerseOf(int level) const {
    // Static, so the returned reference stays valid when a level has no verse; the page then shows
    // the empty object's texts.
    static const VerseObject kNone;
    const VerseObject* verse = VerseSettingData != nullptr ? VerseSettingData->VerseOf(level) : nullptr;
    return verse != nullptr ? *verse : kNone;
}

VersePaperView* BibleManager::PageView(int index) const {
    if (VerseContent == nullptr) {
        return nullptr;
    }
    Node* page = VerseContent->Child(index);
    return page != nullptr ? page->GetComponent<VersePaperView>() : nullptr;
}

bool BibleManager::IsOpen() const {
    return bibleVersePanel != nullptr && bibleVersePanel->ActiveInHierarchy();
}

void BibleManager::ShowContent() {
    // No verse is open before the first level is won (the Bible buttons are hidden then).
    if (NewestLevel() < 1) {
        return;
    }
    sound->playMusic(kOpenClip, 1.0f, false);
    if (playerData != nullptr) {
        playerData->SetPropPointClicked(true);
    }
    curLevel = NewestLevel();
    Show(UIPanel, false);
    Show(JumpButton, false);
    // Must come before DisplayPaper, which raises the blocker again for the opening animation.
    Show(BlockPanel, false);
    Show(BlackBg, true);
    Show(bibleVersePanel, true);
    if (VersePaperView* front = PageView(1)) {
        front->DisplayPaper(VerseOf(curLevel));
    }
    UpdateVerseUI();
    // Drops a call still pending from an earlier opening, so the buttons keep the full delay of
    // this one.
    CancelInvoke("ShowButtons");
    Invoke("ShowButtons", kButtonsDelaySeconds);
    // Counts openings over this object's lifetime; the first one reports "1".
    ++count;
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103(), "word_bible_verse", "", "",
                                                          std::to_string(count));
}

void BibleManager::ShowButtons() {
    Show(UIPanel, true);
    Show(JumpButton, true);
}

void BibleManager::UpdateVerseUI() {
    // With level 7 newest, level 1 has no previous verse and level 7 no next one. Each arrow shows
    // exactly one of its two looks.
    const bool previous = curLevel >= 2;
    const bool next = curLevel < NewestLevel();
    Show(PreButtons[0], previous);
    Show(PreButtons[1], !previous);
    Show(NextButtons[0], next);
    Show(NextButtons[1], !next);
    if (PageText != nullptr) {
        const std::string caption = LanguageUISetting::DisplayWord.Has(LanguageUISetting::game_level)
                                        ? LanguageUISetting::DisplayWord[LanguageUISetting::game_level]
                                        : std::string("Level %d");
        PageText->text = LanguageUISetting::ReplaceNumber(caption, std::to_string(curLevel));
    }
}

void BibleManager::OnPreButtonClick() {
    if (curLevel <= 1) {
        return;
    }
    curLevel = std::max(1, curLevel - 1);
    // The page behind comes to the front (PreFlip) and turns back in with the earlier verse.
    if (VersePaperView* back = PageView(0)) {
        // The verse is written before the animation starts, so the page never turns in with its
        // old text.
        back->ShowPaperInfo(VerseOf(curLevel));
        back->StartPaperAnimation(kTurnBack);
    }
    UpdateVerseUI();
    sound->playMusic(kPageTurnClip, 1.0f, false);
}

void BibleManager::OnNextButtonClick() {
    if (curLevel >= NewestLevel()) {
        return;
    }
    TurnTo(curLevel + 1, kTurnAway, kPageTurnClip);
}

void BibleManager::JumpButtonClick() {
    // The same test as being on the newest verse: with level 8 unlocked, a jump from level 7 does
    // nothing.
    if (curLevel + 1 == gameManager->UnlockLevel()) {
        return;
    }
    TurnTo(NewestLevel(), kJumpAway, kOpenClip);
}

void BibleManager::TurnTo(int level, int animation, int clip) {
    curLevel = level;
    // The page behind takes the verse; the front one turns away to show it.
    if (VersePaperView* back = PageView(0)) {
        back->ShowPaperInfo(VerseOf(curLevel));
    }
    if (VersePaperView* front = PageView(1)) {
        front->StartPaperAnimation(animation);
    }
    UpdateVerseUI();
    sound->playMusic(clip, 1.0f, false);
}

void BibleManager::Close() {
    // Without this, closing within half a second of opening would still bring the buttons up
    // afterwards.
    CancelInvoke("ShowButtons");
    Show(bibleVersePanel, false);
    // Closing in the middle of a turn lifts the blocker here instead of relying on the page's end
    // callback.
    Show(BlockPanel, false);
    sound->playMusic(kCloseClip, 1.0f, false);
}
