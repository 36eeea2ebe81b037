#pragma once

#include "level/ChapterTable.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Vector2.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Animator;
class CashInMapView;
class CurrentGameData;
class DailyGiftInit;
class GameManager;
class Image;
class LevelButtonCtrl;
class LevelInit;
class LevelInit;
class NewGuideCtrl;
class Node;
class ScrollRect;
class Sound;
class StrengthController;
class Text;

// The level map: one tall picture that scrolls vertically. Each chapter is a
// header with its picture followed by line segments of ten level buttons;
// only the chapters around the visible one are built, the others as the
// player scrolls to them. The two chapter backgrounds behind it cross-fade
// when the visible chapter changes, darkened beyond the player's chapter.
class LevelMap : public Component {
public:
    static constexpr const char* kTypeName = "LevelMap";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;

    // Sizes of the pieces, in canvas units: a line segment of ten levels and a chapter header.
    static constexpr float kLineHeight = 1920.0f;
    static constexpr float kHeaderHeight = 480.0f;
    static constexpr float kFirstChapterY = 500.0f;
    static constexpr float kLevelButtonSize = 150.0f;
    // The ring a reached chapter's card wears (it may come after the map has come to rest).
    static constexpr float kChapterRingHeight = 400.0f;
    // Level button positions inside a segment, by line style, for its ten levels.
    static const Vector2 levelPositionList[4][10];
    // The chapter button's x on its header, by line style.
    static constexpr float chapterPoint[4] = {47.0f, 158.0f, 361.0f, 183.0f};
    // Header pictures: the four styles, then chapter 1's.
    static const char* const chapterSprites[5];
    static const char* const lineSprites[4];
    // Every level button and chapter header button this map built, by level and chapter number.
    std::map<int, LevelInit*> levelDic;
    std::map<int, LevelInit*> chapterDic;

    // The chapter (1-based) of `level`, capped at the chapter count.
    static int getChapter(const std::vector<Chapter>& chapters, int level);
    static int getChapter(int level);
    // `level`, at most the edition's level count.
    static int returnLevel(int level);
    // The background picture of chapter n.
    static std::string bgPath(int chapterNumber);
    // Line style of the block of ten levels starting at `startLevel`.
    static int LineStyle(int startLevel) { return ((startLevel - 1) / 10) % 4; }

    // Templates: each builds its piece under the parent.
    std::function<Node*(Node*)> backgroundPre;
    std::function<Node*(Node*)> linePre;
    std::function<Node*(Node*)> chapterPre;
    std::function<Node*(Node*)> levelPre;
    std::function<Node*(Node*)> BtnAroundPre;     // the current-level ring
    std::function<Node*(Node*)> chapterAroundPre; // the chapter ring
    std::function<Node*(Node*)> unlockEffectPre1;
    std::function<Node*(Node*)> unlockEffectPre2;

    // Widgets.
    ::Image* LastImage = nullptr;
    Node* DailyGiftButton = nullptr;
    Node* QuestButton = nullptr;
    Node* MapButton = nullptr;
    ::Text* moneyText = nullptr;    // the map's coin counter
    Node* mask = nullptr;           // blocks input during the chapter unlock
    Node* LevelMapParent = nullptr; // the map screen's root
    ::Image* BackgroundMask = nullptr;
    ::Text* ChapterNumber = nullptr;
    Node* BackToNow = nullptr;
    Node* Back = nullptr;
    Node* Setting = nullptr;
    Node* UnlockAniObject = nullptr;
    Node* map = nullptr; // the scrolling content
    ScrollRect* scrollRect = nullptr;
    CashInMapView* cashInMapView = nullptr;
    DailyGiftInit* dailyGiftInit = nullptr;
    LevelButtonCtrl* levelButtonCtrl = nullptr;
    NewGuideCtrl* newGuideCtrl = nullptr;
    StrengthController* strengthController = nullptr;
    CurrentGameData* playerData = nullptr;
    Animator* thisController = nullptr;
    Animator* thisController2 = nullptr;

    // State.
    int updatedLevel = 0;
    int updatedChapter = 0;
    std::vector<int> startLevel;
    std::vector<float> chapterYaxis;
    int nowNumber = 1;
    int nextNumber = 1;
    float BackToNowOffsetMin = 950.0f;
    float BackToNowOffsetMax = 1100.0f;
    ::Image* nowBackground = nullptr;
    ::Image* nextBackground = nullptr;
    bool initSuccess = false;
    int builds = 0;
    LevelInit* thisChapterObject = nullptr;
    LevelInit* thisLevelObject = nullptr;
    Node* BtnAroundPar = nullptr;
    float nowLevelY = 0.0f;
    int level = 0;
    float Yaxis = 0.0f;
    // The chapter unlock is playing (input blocked).
    bool unlocking = false;

    // Builds the map; a later call does nothing.
    void InitLevelMap();
    // Refreshes the map when the player comes back from a level.
    void updateLevel(int level);
    // A level button was tapped: the level becomes the map's "NowLevel", energy is spent when due,
    // then the level is entered.
    void GetLevel(int levelNumber, Node* button);
    // Enters a level as a tap does, but spends no energy (a tester's way in, the driver's start-level).
    void SelectLevel(int levelNumber);
    // Raised with the level number when the player enters a level from the map.
    Event<int> SelectLevelEvent;
    // Hides the map and raises SelectLevelEvent.
    void EnterGame(int level);
    // Scrolls to chapter n (from the chapter list).
    void mapToLevelSelection(int chapterNumber);
    // Makes the back-to-now button fully opaque or fully transparent.
    void setBackToNowActive(bool active);
    // Scrolls back to the unlock level (the back-to-now button).
    void BackToNowClick();

    // One chapter block: its header and `lineNumber` segments from `startLevel` on.
    void initLine(int lineNumber, float chapterPosition, int chapterNumber, int startLevel, int nowChapter);
    // Builds chapter n's block unless it is built.
    void BuildChapter(int chapterNumber);
    bool ChapterBuilt(int chapterNumber) const;
    // Scrolls so the button sits about four button heights above the bottom of the view,
    // where no level button or chapter card is cut by the bottom bar's edge.
    void CenterToItem(Node* button);
    // The view bottom nearest `h` at which every built level button and chapter card lies
    // wholly above the bottom bar or wholly behind it, and `keep` wholly above it.
    float ClearOfBottomBar(float h, const Node* keep) const;
    // Moves the current-level ring to `button` (the previous one is destroyed).
    void MoveRing(LevelInit& button);

    // Where things are, in map units from the map's bottom.
    float MapHeight() const;
    float ViewBottom() const; // h: how far the view has scrolled up
    float ViewHeight() const;
    void SetViewBottom(float h);
    // The level's button centre, from the layout (its block need not be built).
    float LevelY(int level) const;
    // The visible chapter for a view whose bottom is at h.
    int VisibleChapter(float h) const;
    // Background fade in progress.
    bool Fading() const { return fadeRoutine_ != 0; }
    bool Resting() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnScrolled();
    void ShowOnlyChaptersAround(int chapterNumber);
    void StyleDone(LevelInit& button);
    void StyleCurrent(LevelInit& button);
    void SetBackground(::Image* image, int chapterNumber, float alpha);
    void FitBackgrounds();
    void UpdateBackToNow();
    Routine BackgroundFade(bool beyond);
    Routine UnlockRoutine(LevelInit* header, LevelInit* newLevel, Node* lockedImage);

    RoutineId fadeRoutine_ = 0;
    std::vector<Node*> blocks_; // chapter n's block nodes at n - 1 (header and segments)
    float lastCanvasHeight_ = 0.0f;
    bool backToNowShown_ = false;
    bool entering_ = false; // an energy flight is on its way to a level
    // What every way into a level from the map does first.
    void ChooseLevel(int levelNumber);
};
