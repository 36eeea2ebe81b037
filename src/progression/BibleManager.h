#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

#include <array>
#include <string_view>

class Animator;
class BibleManager;
class CurrentGameData;
class GameManager;
class Node;
class Sound;
class Text;
struct VerseObject;
struct VerseSetting;

// One page of the verse book: the verse, its reference and its book. Its
// animator's int "Type" turns the page: 1 away (next), 2 away quickly (jump to
// the newest), 3 opens the book, 4 back in from behind (previous); the clips
// call the page's callbacks below by name.
class VersePaperView : public Component {
public:
    static constexpr const char* kTypeName = "VersePaperView";
    std::string_view TypeName() const override { return kTypeName; }
    // The verse's font shrinks from this size, to no less than half, until it fits its box.
    static constexpr int kVerseFontSize = 60;

    Text* verseText = nullptr;
    Text* chapterNumberText = nullptr;
    Text* chapterBookText = nullptr;
    Animator* animator = nullptr;
    BibleManager* bibleManager = nullptr;
    int shownLevel = 0; // the level whose verse the page shows (driver and tests)

    VersePaperView();

    // Writes the three texts and shows the page.
    void ShowPaperInfo(const VerseObject& v);
    // ShowPaperInfo, then the opening animation (type 3).
    void DisplayPaper(const VerseObject& v);
    // Sets "Type" and blocks input until the animation's end callback.
    void StartPaperAnimation(int type);

    // Animation callbacks.
    void PreFlip();
    void NextFlip() {}
    void FinishFlipAnim();
    void FinishDisplayAnim();
    void StartVerseFlipAnim();
    void FinishVerseFlipAnim();

private:
    void SetType(int type);
    void HideBlocker();
    void FitVerse();
};

// The verse book of the Bible edition: the verses of every completed level,
// opened at the newest, paged with the arrows and the jump to the newest.
class BibleManager : public Component {
public:
    static constexpr const char* kTypeName = "BibleManager";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;
    static constexpr double kButtonsDelaySeconds = 0.5;

    Node* bibleVersePanel = nullptr; // the book
    Node* UIPanel = nullptr;         // its arrows and close button
    Node* BlockPanel = nullptr;      // swallows touches while a page turns
    Node* JumpButton = nullptr;
    Node* BlackBg = nullptr;
    Node* VerseContent = nullptr; // holds the two page views, children 0 and 1 (the front one)
    // [0] the active look, [1] the inactive one.
    std::array<Node*, 2> PreButtons{};
    std::array<Node*, 2> NextButtons{};
    Text* PageText = nullptr; // "Level 7" under the page
    VerseSetting* VerseSettingData = nullptr;
    int curLevel = 1;
    int count = 0;

    // Opening the book marks the newest verse seen (CurrentGameData::PropPointClicked).
    CurrentGameData* playerData = nullptr;
    GameManager* gameManager = nullptr;

    BibleManager();

    void ShowContent();
    void OnPreButtonClick();
    void OnNextButtonClick();
    void JumpButtonClick();
    void Close();
    void UpdateVerseUI();

    bool IsOpen() const;
    // The page view at child `index` of VerseContent (1 is in front).
    VersePaperView* PageView(int index) const;

private:
    const VerseObject& VerseOf(int level) const;
    int NewestLevel() const;
    void ShowButtons();
    // Shows `level`'s verse by turning the front page away (`animation`), with `clip`.
    void TurnTo(int level, int animation, int clip);
};
