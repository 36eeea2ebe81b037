#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vector2.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class BorderEffectCtrl;
class BonusWordPanel;
class ButtonCtrl;
class CashInMapView;
class CurrentGameData;
class GameManager;
class GameDictionaryManager;
class Image;
class LevelMap;
class NewGuideCtrl;
class NewGuideUI;
class Node;
class ShopInitialization;
class SolvedWordFlowLayout;
class Sound;
class Text;
class ThemeWordUI;
class VerseLayoutGroup;
class WinPanelCtrl;

// The level screen's interface shell around the board: the level caption,
// the coin counter, the hint buttons, the bonus-word button, the found words
// (the verse line in the Bible edition), the theme caption, the notification
// bubble, the chapter background and the cash button. The level controller
// updates the interface through it and nothing else.
class UIPanelCtrl : public Component {
public:
    static constexpr const char* kTypeName = "UIPanelCtrl";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;
    static constexpr double kNoticeSeconds = 1.5;
    static constexpr double kNudgeSeconds = 30.0;
    static constexpr double kNudgeShakeSeconds = 3.0;
    static constexpr float kBannerStep = 8.0f;

    Text* LevelText = nullptr;
    // A banner that slides the theme in; the level screen has none, its theme caption stays in view.
    Image* ThemeHintImage = nullptr;
    Text* NotifText = nullptr;
    Node* NotifObject = nullptr;
    Text* MoneyText = nullptr;
    Node* MoneyObject = nullptr;
    // 0 the tip, 1 the shuffle, 2 the prop hint.
    std::vector<ButtonCtrl*> ButtonList;
    Node* BonusWordButton = nullptr;
    BonusWordPanel* bonusWordPanel = nullptr;
    SolvedWordFlowLayout* SolvedWord = nullptr;
    VerseLayoutGroup* VersedWord = nullptr;
    Node* RemindBuyCoinPanel = nullptr;
    WinPanelCtrl* winPanelCtrl = nullptr;
    CurrentGameData* playerData = nullptr;
    NewGuideCtrl* newGuideCtrl = nullptr;
    NewGuideUI* newGuideUI = nullptr;
    LevelMap* levelMap = nullptr;
    ShopInitialization* shopInitialization = nullptr;
    GameDictionaryManager* gameDictionaryManager = nullptr;
    Node* WindfallButton = nullptr;
    CashInMapView* cashInMapView = nullptr;
    // Chapters 1 to 5, then the generic background whose first child draws the chapter's picture.
    std::vector<std::function<Node*(Node* parent)>> backgroundList;
    Node* background = nullptr;
    int lastChapter = -1;
    // Where backgrounds are placed (this node when not set): behind the board.
    Node* backgroundParent = nullptr;
    // The theme caption and the combo border, shown by the level controller through the shell.
    ThemeWordUI* themeWordUI = nullptr;
    // A plain theme label, written with the caption when the screen has one.
    Text* themeText = nullptr;
    BorderEffectCtrl* borderEffectCtrl = nullptr;

    UIPanelCtrl();

    void InitialUI();
    void UpdateUI();
    void UpdateMoney(const std::string& money);
    void UpdateUIAfterSolvedWord(const std::string& word);
    void UpdateUIAfterSolvedBonusWord(const std::string& word);
    // The theme caption's count of the words found, of all the level's theme words.
    void UpdateWordCount();
    void InitVerse();
    // Bible edition: the verse token the found word flies to; none elsewhere.
    Node* UpdateVerse(const std::string& word);
    // Flies the found word's copy to its verse token.
    void MoveVerse(Node& flying, Vector2 from, Node& verse);
    void UpdateBonusWordButton();
    void UpdateBonusWordPanel();
    void CollectBonusWord();
    void DisplayRemindBuyCoinPanel(bool flag);
    void DisplayButtonEffect(int index);
    void NotifyInfo(const std::string& info);
    void ShowHintCall();
    void DisplayMoneyAni();
    void changeBackground(int chapter);
    void DisplaySolveWordDictionary(const std::string& word);
    void DisplayBonusDictionary(const std::string& word);
    void InitWindfallButton();
    void DisplayWindfall();
    bool ShouldDisplayWindfallInWin(bool newLevel) const;
    void UpdateCashView();
    // The verse line opens after the level's first collapse; the theme caption shows.
    void FinishVerseOpening();
    void ShowThemeCaption();
    void ShowWinPanel(bool newest);
    // Level start: the win panel and its video offer close.
    void HideWinPanel();
    int FoundWordCount() const;
    bool WinPanelShown() const { return winPanelShown_; }

    // Developer hooks.
    void AddMoneyTest();
    void Test_UnlockLevel(int level);
    // The level the developer hook last unlocked (0 before any).
    int testUnlockLevel = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine NotifyInSecond(std::string info);
    Routine ShowHint();
    Routine DisplayMoneyAniIE();
    Routine ShakeButtonIe(int index);
    void ShakeButton();
    Node* ButtonNode(int index) const;

    Connection notifSubscription_;
    bool winPanelShown_ = false;
};
