#pragma once

#include "board/LevelSession.h"
#include "boardmodel/SwipeJudge.h"
#include "level/LevelRecord.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

class AdmobInGameScene;
class Button;
class ComboCtrl;
class CompanySDK;
class CurrentGameData;
class DailyGiftInit;
class GameManager;
class LevelMap;
class LevelButtonCtrl;
class OneTimeOfferPanel;
class SaveCurrentLevelData;
class ShopInitialization;
class Sound;
namespace CommonCode {
class AdsManager;
}
class SubsManager;
class StrengthController;
class GridBuilder;
class Image;
class HomingFlight;
class PiggyCoinFlight;
class NewGuideCtrl;
class Node;
class PiggyBankCtrl;
class PropHintUI;
class WordBubbleShake;
class Text;
class ThemeWordUI;
class Thumb;
class TileCtrl;
class UIPanelCtrl;
class WordMapBuilder;

// The level controller of the game screen. Here: the selection the thumb
// makes on the board, judging it when the finger lifts, removing a found
// word, the combo, and what follows each collapse (a dead board is rebuilt
// for free). Its life of a level (WordGameLevel.cpp): start-up of the
// controller, level start with the restore of an unfinished level, the won
// level, going on, leaving to the map, saving when the app is paused, the
// one-time offer and the test switches of non-release builds.
class WordGame : public Component {
public:
    static constexpr const char* kTypeName = "WordGame";
    std::string_view TypeName() const override { return kTypeName; }

    WordGame();
    ~WordGame() override;

    // ---- Level state shared with the rest of the game ----
    // The running level (handed to the save, the verse line and the layout generator); a new
    // controller starts with no words found, as the level's start does.
    LevelSession& session;
    // The running level is the newest unlocked level (fixed at level start); static: the map, the win
    // panel and the word lists read it without the level controller at hand.
    static inline bool newLevel = false;
    // The one-time offer popped up at this level's start.
    bool oneTimeOfferShow = false;
    // A text for the player (static: the interface shell subscribes once and outlives every level
    // screen's controller).
    static inline Event<const std::string&> UINotifEvent;
    // The remaining words as tile letters, for the board's search (made when asked: no second copy).
    std::vector<std::u16string> RemainedWordLetters() const;

    // ---- Selection ----
    TileCtrl* selectedTile = nullptr;
    std::vector<TileCtrl*> selectedTiles;
    std::vector<TileCtrl*> tipsLetters;
    int tipsLetterCount = 0;
    Text* currentWordText = nullptr;
    // The word under the finger as the tiles spell it; the bubble shows it in its display form.
    std::string currentWord;
    Node* currentWordObject = nullptr;
    int comboCount = 0;
    bool firstTouchTile = true;
    bool FirstCollapsed = true;
    int WordRewardCount = 0;
    // Where the thumb goes each fixed step, in board-canvas units.
    Vector2 touch{-1080.0f, -1920.0f};

    // ---- Scene references ----
    GridBuilder* grid = nullptr;
    Thumb* thumb = nullptr;
    Node* ExtraWordsCount_Button = nullptr;
    Node* MovingObject = nullptr;
    Node* MovingMoney = nullptr;
    Node* VerseFly = nullptr;
    Node* BlockPanel = nullptr;
    Node* EndGameBlockPanel = nullptr;
    Node* InGameCanvas = nullptr;
    Node* CloudProcess = nullptr;
    CurrentGameData* playerData = nullptr;
    UIPanelCtrl* uiPanelCtrl = nullptr;
    WordBubbleShake* wordBubbleShake = nullptr;
    ComboCtrl* comboCtrl = nullptr;
    PiggyBankCtrl* piggyBankCtrl = nullptr;
    NewGuideCtrl* newGuideCtrl = nullptr;
    PropHintUI* propHintUI = nullptr;
    // The app's sound player, game manager and ad gateway (the shell's hint buttons and win panel take
    // them from here).
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;
    CommonCode::AdsManager* adsManager = nullptr;
    ThemeWordUI* ThemeWordShow = nullptr;
    // Found in the scene when not set (the map and the features are built after the level screen).
    SaveCurrentLevelData* saveCurrentLevelData = nullptr;
    LevelMap* levelMap = nullptr;
    LevelButtonCtrl* levelButtonCtrl = nullptr;
    DailyGiftInit* dailyGiftInit = nullptr;
    StrengthController* strengthController = nullptr;
    ShopInitialization* shopInitialization = nullptr;
    OneTimeOfferPanel* oneTimeOfferPanel = nullptr;
    AdmobInGameScene* admobInGameScene = nullptr;
    Node* HomePageCanvas = nullptr;
    // The back-to-map button of the level screen (it calls LeaveGame), and how often it was pressed.
    Button* BackToMapButton = nullptr;
    int leaveCount = 0;
    Node* OneTimeOfferPanelObject = nullptr;
    Node* testCanvas = nullptr;
    Node* testCanvasButton = nullptr;
    std::vector<TileCtrl*> selectTemp;
    std::vector<Vector2> oriPos;

    // What the last touch-up decided, for the driver and tests.
    using Verdict = SwipeVerdict;
    Verdict lastVerdict = Verdict::None;
    std::string lastJudgedText;
    static std::string_view VerdictName(Verdict verdict);

    // ---- Touch (from InputController and the thumb) ----
    void HandleTouchDown(Vector2 position);
    void HandleTouchMove(Vector2 position);
    void HandleTouchUp(Vector2 position);
    void HandleClick(TileCtrl* tile);
    void HandleMove(TileCtrl* tile);

    // ---- Judging and removing words ----
    Routine CollapsedRoutine(std::string s);
    void FinishCollapsedRoutine();
    void ComboEffect(bool endGame);
    void FlyWord(Node* des);
    void FlyVerseWord(Node* verse);
    bool DetectEndGame() const;

    // ---- Life of a level ----
    // The launch's start-up, once, before any screen is built: the game manager, the player
    // data, the maker's SDK, the subscriptions, the log switch of a non-release build and the start's statistics.
    static void StartUpLaunch(GameManager& manager, CurrentGameData& data, CompanySDK& companySdk,
                              SubsManager& subscriptions);
    // The level screen's own start, once it is assembled (after StartUpLaunch): its test
    // switches, the parts found in the scene, the map's level choice, the shop's pending offers.
    void StartUpScreen();
    // Answers the levels chosen on the map (`levelMap`), once it is set.
    void ListenToMap();
    // Starts level `level` (never above the unlocked level); the map's level selection calls it.
    void InitGame(int level);
    // Restores an unfinished save of the level being started.
    void SetUpGameTryBefore();
    bool PlayNewLevelBefore();
    Routine cloudProcess();
    Routine cloudProcessExit();
    void SetEndGameData();
    Routine EndGameLogic();
    Routine BlockPanelEndGame(float deltaTime);
    // The win panel's button to go on, and the start of the next level.
    void NextGameLogic();
    void NextLevel();
    // The back-to-map button: saves the level and returns to the map.
    void LeaveGame();
    // Home from the settings panel: the level is left as the back arrow leaves it (saved, its board
    // cleared), for the home screen, which shows at once.
    void LeaveToHome();
    Routine LeaveGameIE();
    void UpdateChapterList();
    // The one-time offer, considered once after the level-start drop.
    void oneTimeOfferStart();
    bool DetectOneTimeOffer(int index);
    // Test switches of non-release builds.
    void InitTestLogic();
    static void ShowDebug();
    void switchTestButton();
    void SolveWord();
    // Saves the running level to its slot (under the start cover there is nothing new to write); false
    // (logged) when it cannot.
    bool SaveLevel();
    // A level is on the screen and not yet won.
    bool LevelInPlay() const;
    // Lays the remaining words out anew; the new tiles grow in place.
    // Reached by name ("CallAutoBuild"), half a second after a shuffle starts.
    void CallAutoBuild();
    // The level has been won and its end steps have started.
    bool LevelEnded() const { return levelEnded_; }

    // ---- Hint tools (WordGameHints.cpp) ----
    // The three hint buttons: each checks that its tool can be used, then its
    // button takes the payment. The tip and the prop hint work on the straight
    // word (tipsLetters); a fully revealed word, or none, costs nothing.
    void PressTipsTool();
    void Shuffle();
    void PressPropHintTool();
    // The prop-hint tutorial's button: a prop hint, then the tutorial's allowance.
    void NewPropHintTool();
    // The shuffle tutorial's control: a shuffle 0.2 seconds later.
    void NewGuideShuffle();
    // Makes the next letter of the straight word glow.
    void tipsShow();
    // The places where the tip's letters glow on the layout `letters` once the board is built
    // anew: the same letters of the same word, wherever the layout put them.
    std::vector<Vector2Int> KeptTipPlaces(const std::vector<LetterObject>& letters) const;

protected:
    void OnApplicationPause(bool paused) override;

private:
    Routine NewGuideShuffleIE();
    void RemindBuyCoin();
    void FindSceneParts();
    void SetThumbPosition(Vector2 screenPosition);
    // The board's area (the reference canvas before a board exists).
    Vector2 BoardArea() const;
    void ShowBubble(bool shown);
    void SetBubbleText(const std::string& text);
    void RebuildBubbleText();
    void ClearSelection();
    // Stretches the selection from the anchor to `tile` along their column or row (the model's run).
    void ExtendAlong(TileCtrl* tile);
    void Judge();
    void Notify(const std::string& key);
    // Takes the tiles away and has the remaining words laid out anew half a second later (a shuffle,
    // a dead board); the tip's letters glow again on the new board.
    void StartRebuild();
    WordMapBuilder* Builder();
    // A rebuild's old tiles are going: the board to come is laid out into the record now (once),
    // so a save holds it. False when no rebuild is under way.
    bool LayOutPendingRebuild();
    // Lights the tiles at `places` (paid tips brought over to a new board) and goes on with the tip
    // from there when they are the first letters of a word.
    void ShowKeptTips(const std::vector<Vector2Int>& places);
    // Clears the board and hides the level screen (leaving a level).
    void CloseLevel();

    Connection selectLevelSubscription_;
    // The leave cover runs on the interface shell, which stays on the screen.
    RoutineId exitCoverRoutine_ = 0;
    // The level's tiles are on the board (from the start cover's build until the board is cleared).
    bool boardBuilt_ = false;
    bool levelEnded_ = false;
    // A rebuild's old tiles are going; once laid out (for a save), the new layout is in the record.
    bool rebuildPending_ = false;
    bool rebuildLaidOut_ = false;
    // The tip's word and its letters revealed when a rebuild began.
    std::string keptTipWord_;
    int keptTipCount_ = 0;
    // Glowing tiles of a resumed save, lit once the board is built.
    std::vector<Vector2Int> restoredTips_;
};
