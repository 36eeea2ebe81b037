#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vector2.h"
#include "progression/ScoreSetting.h"

#include <string>
#include <string_view>
#include <vector>

class Button;
class CashRewardView;
class RewardCoinFlight;
class CurrentGameData;
class DownPanelCtrl;
class EmotionPanelUI;
class GameManager;
class Image;
class Node;
class RatingPanelController;
class SolvedWordFlowLayout;
class StrengthController;
class Text;
class UIPanelCtrl;
class UpPanelCtrl;
class VideoPanelUI;
class BibleBookFlight;
class WordGame;
struct WindfallReward;

class Sound;
namespace CommonCode {
class AdsManager;
}

// The win panel: after a won level it shows the level's title, theme and
// words, counts the total score up, moves the ten-step chapter bar, shows the
// percentile line, pays the chapter reward at a chapter's end (more for a
// rewarded video), may run a cash reward, and offers the Next button.
class WinPanelCtrl : public Component {
public:
    static constexpr const char* kTypeName = "WinPanelCtrl";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;
    CommonCode::AdsManager* adsManager = nullptr;
    // The chapter bar's scale while the panel plays, and how it shrinks away.
    static constexpr float kBarScale = 1.343651f;
    static constexpr float kBarShrinkPerFrame = 0.07f;
    // The cash library's answer is waited for no longer than this.
    static constexpr double kCashAnswerSeconds = 10.0;

    // Texts.
    Text* LevelText = nullptr;
    Text* ThemeText = nullptr;
    Text* PercentageText = nullptr;
    Text* solvedText = nullptr;
    Text* TotalScoreText = nullptr;
    Text* beatenText = nullptr;
    // The chapter bar and the panel's parts.
    Image* PercentageImage = nullptr;
    Node* PercentageObject = nullptr;
    Node* BarCelebration = nullptr;
    Node* BoxObject = nullptr;
    Node* FlowerObject = nullptr;
    Node* BlockPanel = nullptr;
    Node* WinPanel = nullptr;
    Node* ScoreObjectAni = nullptr;
    // The Next button, its energy icon and its label.
    Node* NextLevel = nullptr;
    Button* NextBtn = nullptr;
    Node* NextBtnTarget = nullptr;
    Text* NextBtnText = nullptr;
    std::vector<RewardCoinFlight*> HomingFlightObject; // four coins
    std::vector<Node*> CashBox;                        // two objects
    std::vector<Node*> CashBoxB;                       // two objects
    Node* BibleButton = nullptr;

    // Collaborators.
    CurrentGameData* playerData = nullptr;
    SolvedWordFlowLayout* solvedWordLayout = nullptr;
    RatingPanelController* ratingPanelController = nullptr;
    UIPanelCtrl* uiPanelCtrl = nullptr;
    UpPanelCtrl* upPanelCtrl = nullptr;
    DownPanelCtrl* downPanelCtrl = nullptr;
    VideoPanelUI* videoPanelUI = nullptr;
    ScoreSetting scoreSettingData;
    EmotionPanelUI* emotionPanelUI = nullptr;
    CashRewardView* cashRewardView = nullptr;
    BibleBookFlight* bibleBookFlight = nullptr;
    StrengthController* strengthController = nullptr;
    WordGame* wordGame = nullptr;

    // State.
    bool isNewLevel = false;
    float realGainMoney = 0.0f;
    bool cashSuccess = false;
    bool updateCashFinish = false;
    bool updateCashSuccess = false;
    Vector2 cashOriUserA{0.0f, 20.0f};

    // The chest of this win was opened; chests opened since launch.
    bool chestOpen = false;
    int chestOpens = 0;
    // How the last win sequence ended: "" while it runs, else "chapterReward", "cash", "cashFailed", "next".
    std::string ending;
    // The chapter bar's value as the player sees it (the fill times ten).
    float BarValue() const;
    bool Shown() const;
    // The way on was taken: the next level (or the map) was asked for; or it is on its way (the
    // Next button's energy icon flies, or the claimed chapter reward's coins do).
    bool GoingOn() const { return goingOn_; }
    bool GoingOnSoon() const { return !goingOn_ && (energySpent_ || claimed_); }

    WinPanelCtrl();

    void ShowWinPanel(bool newLevel);
    void InitialWinPanel();
    // Level start: the panel and its chapter-reward panel close.
    void HideWinPanel();
    void ClaimWithoutAD();
    void ClaimWithAD();
    void NextGame();
    void EnterNextGame();
    int getScore() const;
    // The percentile line's rank for total score `score` walking the table from `start`: "" past its end.
    std::string RankText(int score, int start) const;

    // Callbacks of the cash library, also reachable by name.
    void FinishedCashUpdate(bool success);
    void LaunchCashFinish(bool success, const WindfallReward& reward);

protected:
    void Start() override;

private:
    void LayOut();
    float FitUnderVerse(Node& panel, const Node& top, const Node& bottom, bool shrink);
    void LayOutChapterReward();
    void ShowCashBox();
    void NextIconToggle(bool show);
    void OnVideoFinish();
    void UploadWindfallCurrencyStat(const std::string& tag);
    Routine ProgressAnimation(bool newLevel);
    Routine CashBranch();
    Routine ShrinkProgress();
    Routine ScoreChange();
    Routine PercentageBarAni(int count);
    Routine RewardAchieve();
    Routine FinishClaimIE();
    void SetAnimatorBool(Node* node, const char* name, bool value);
    // Hides the panel behind the chapter-reward panel (its CanvasGroup), or shows it again.
    void SetCovered(bool covered);

    Vector2 authoredPosition_;
    Vector2 authoredCashPosition_;
    Vector2 authoredSheetPosition_;
    std::vector<Vector2> authoredCoinPositions_;
    bool started_ = false;
    // The theme's and the words' fonts as built; a long text gets a smaller one.
    int themeFontSize_ = 0;
    int solvedFontSize_ = 0;
    bool claimed_ = false;      // the chapter reward was claimed (paid once)
    bool videoPending_ = false; // a rewarded video was asked for
    bool goingOn_ = false;      // the next level was asked for
    bool energySpent_ = false;  // the Next button's energy is flying
};
