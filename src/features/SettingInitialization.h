#pragma once

#include "platform/Component.h"

#include <string_view>

class Button;
class CurrentGameData;
class Node;
class Sound;
class WordGame;

// The settings panel: music, sound and notification toggles with their
// on/off indicators, the way back to the home screen, and restoring
// purchases. The component sits on an always-active holder; `panel` is the
// panel it opens and closes (its animator's bool "close").
class SettingInitialization : public Component {
public:
    static constexpr const char* kTypeName = "SettingInitialization";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;

    CurrentGameData* playerData = nullptr;
    Node* panel = nullptr;
    Node* MusicOn = nullptr;
    Node* MusicOff = nullptr;
    Node* SoundOn = nullptr;
    Node* SoundOff = nullptr;
    Node* NotifOn = nullptr;
    Node* NotifOff = nullptr;
    Button* ShopButton = nullptr;
    Node* ShopPanel = nullptr;
    Node* InGameCanvas = nullptr;
    Node* LogInPage = nullptr; // carries the home screen's HomeScreen
    Node* LevelPage = nullptr;
    Node* Home = nullptr;
    Node* gameData = nullptr; // the object that carries the sound player
    // The level controller: Home from inside a level leaves the level through it.
    WordGame* wordGame = nullptr;

    SettingInitialization();

    void showSetting(int index);
    void exitSetting();
    void MusicToggle();
    void SoundToggle();
    void NotifToggle();
    void BackToHome();
    void RestoreInfo();
    void RestoreAction(bool success);

protected:
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowPair(Node* on, Node* off, bool isOn);
    void RefreshIndicators();
};
