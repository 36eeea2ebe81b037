#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <vector>

class AchievementCtrl;
class Button;
class CurrentGameData;
class DailyGiftInit;
class FirstCashRewardView;
class GameManager;
class HomePageLoadingUI;
class Image;
class LevelMap;
class LevelButtonCtrl;
class Sound;
class StrengthController;
class SubscribeView;
class WindfallData;
class WordData;

// The home screen: the edition's title over the chapter's background, the
// Play button, and on a first start the loading bar that waits for the
// remote A/B group. Play opens the map; the map's back button and the
// settings panel's home button come back here.
class HomeScreen : public Component {
public:
    static constexpr const char* kTypeName = "HomeScreen";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;

    Node* mapPage = nullptr; // the map screen
    Button* PlayButton = nullptr;
    LevelButtonCtrl* levelButtonCtrl = nullptr;
    DailyGiftInit* dailyGiftInit = nullptr;
    std::vector<Node*> PlayTitle; // one title per language type, indexed by it
    Node* SettingButton = nullptr;
    CurrentGameData* playerData = nullptr;
    LevelMap* levelMap = nullptr;
    FirstCashRewardView* firstCashRewardView = nullptr;
    bool firstTime = true;
    Image* BGImage = nullptr;
    HomePageLoadingUI* homePageLoadingUI = nullptr;
    // Found in the scene when not set: the later steps of the start routine.
    SubscribeView* subscribeView = nullptr;
    StrengthController* strengthController = nullptr;
    WindfallData* windfallData = nullptr;
    WordData* wordData = nullptr;

    // The Play button.
    void EnterGame();
    // Back to the home screen from the map or the settings panel.
    void ShowHomePage();

    // True once the start routine has made Play pressable.
    bool StartDone() const { return startDone_; }
    bool Resting() const override { return !firstPending_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    Routine StartRoutine();
    void RefreshTitleAndBackground();
    void ConfigureEnergy();
    bool startDone_ = false;
    bool firstPending_ = false;
};
