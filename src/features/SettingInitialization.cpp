/*
 * Drives the settings panel from named operations that the constructor registers. Opening and
 * closing go through the panel's Animator if it has one, or else through its active flag. The
 * toggles keep three things in step: the value in the player data, the muting of the sound
 * channels, and the pair of indicator nodes; notifications have no channel, so only the value and
 * the pair change. BackToHome leaves a running level, shows the home screen and then hides the
 * other pages.
 */
#include "features/SettingInitialization.h"

#include "board/WordGame.h"
#include "features/Sound.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Widgets.h"
#include "progression/CurrentGameData.h"
#include "progression/HomeScreen.h"
#include "services/CompanySDKInterfaces.h"
#include "store/IAPManager.h"

#include <string>

namespace {
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// Closing an animated panel only sets the "close" bool, and the node stays active as far as this
// function goes. A panel without an Animator is deactivated directly; for it, a call with close =
// false changes nothing.
void SetClose(Node* panel, bool close) {
    if (panel == nullptr) {
        return;
    }
    if (auto* animator = panel->GetComponent<Animator>()) {
        animator->SetBool("close", close);
    } else if (close) {
        panel->SetActive(false);
    }
}
} // namespace

SettingInitialization::SettingInitialization() {
    // The registered names are plain strings, so renaming a method does not rename its operation.
    DefineOperation("showSetting", std::function<void(int)>([this](int index) { showSetting(index); }));
    DefineOperation("exitSetting", [this] { exitSetting(); });
    DefineOperation("MusicToggle", [this] { MusicToggle(); });
    DefineOperation("SoundToggle", [this] { SoundToggle(); });
    DefineOperation("NotifToggle", [this] { NotifToggle(); });
    DefineOperation("BackToHome", [this] { BackToHome(); });
    DefineOperation("RestoreInfo", [this] { RestoreInfo(); });
}

void SettingInitialization::Start() {
    RefreshIndicators();
}

void SettingInitialization::OnEnable() {
    if (ShopButton != nullptr) {
        ShopButton->SetInteractable(true);
    }
}

// Exactly one of the two nodes is shown; either may be null.
void SettingInitialization::ShowPair(Node* on, Node* off, bool isOn) {
    Show(on, isOn);
    Show(off, !isOn);
}

// Runs once from Start; afterwards each toggle updates its own pair, so a setting changed
// elsewhere does not show here by itself.
void SettingInitialization::RefreshIndicators() {
    if (playerData == nullptr) {
        return;
    }
    ShowPair(MusicOn, MusicOff, playerData->Music() != 0);
    ShowPair(SoundOn, SoundOff, playerData->Sound() != 0);
    ShowPair(NotifOn, NotifOff, playerData->Notif() != 0);
}

void SettingInitialization::showSetting(int index) {
    CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_setting", "",
                                                          std::to_string(index), "", true);
    Show(panel, true);
    // Clears the bool that exitSetting left set, so an animated panel does not open still marked
    // as closing.
    SetClose(panel, false);
    sound->playMusic(22, 1.0f, false);
}

void SettingInitialization::exitSetting() {
    SetClose(panel, true);
    sound->playMusic(2, 1.0f, false);
}

void SettingInitialization::MusicToggle() {
    sound->playMusic(2, 1.0f, false);
    // Without player data the press still clicks, but nothing is toggled.
    if (playerData == nullptr) {
        return;
    }
    // Only 0 means off, so any other stored value turns the music off and is saved as 0.
    const bool on = playerData->Music() == 0;
    playerData->SetMusic(on ? 1 : 0);
    if (on) {
        sound->openBackgroundMusic();
    } else {
        sound->closeBackgroundMusic();
    }
    ShowPair(MusicOn, MusicOff, on);
}

void SettingInitialization::SoundToggle() {
    // The click sounds before the effects fall silent.
    sound->playMusic(2, 1.0f, false);
    if (playerData == nullptr) {
        return;
    }
    // With a stored 1, on is false: 0 is saved, the three effect channels are muted and the "off"
    // node is shown.
    const bool on = playerData->Sound() == 0;
    playerData->SetSound(on ? 1 : 0);
    if (on) {
        sound->openMusic();
    } else {
        sound->closeMusic();
    }
    ShowPair(SoundOn, SoundOff, on);
}

void SettingInitialization::NotifToggle() {
    sound->playMusic(2, 1.0f, false);
    if (playerData == nullptr) {
        return;
    }
    const bool on = playerData->Notif() == 0;
    playerData->SetNotif(on ? 1 : 0);
    // Only the stored value and the indicators change here; no call to the system's notifications
    // is made.
    ShowPair(NotifOn, NotifOff, on);
}

// Order matters: LeaveToHome must run while InGameCanvas is still active, since that flag is how a
// running level is recognised. The settings panel itself is hidden directly, without the closing
// animation that exitSetting would start.
void SettingInitialization::BackToHome() {
    sound->playMusic(2, 1.0f, false);
    // From inside a level Home leaves it as the back arrow does: saved, so it resumes where it was.
    if (wordGame != nullptr && InGameCanvas != nullptr && InGameCanvas->ActiveSelf()) {
        wordGame->LeaveToHome();
    }
    Show(InGameCanvas, false);
    // The home screen may be built after this panel; it is found when first needed.
    HomeScreen* homeScreen = LogInPage != nullptr ? LogInPage->GetComponent<HomeScreen>()
                                                  : Loop::Current().Root().GetComponentInChildren<HomeScreen>(true);
    // If LogInPage is set but carries no HomeScreen, no search is made and the home page is not
    // shown; the panels below are hidden all the same.
    if (homeScreen != nullptr) {
        LogInPage = &homeScreen->GetNode();
        homeScreen->ShowHomePage();
    }
    Show(panel, false);
    Show(ShopPanel, false);
    Show(LevelPage, false);
    sound->playMusic(2, 1.0f, false);
}

void SettingInitialization::RestoreInfo() {
    if (IAPManager::Initialized()) {
        CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_restore_click", "", "1",
                                                              "", true);
    }
}

void SettingInitialization::RestoreAction(bool success) {
    Log::Line(TypeName(), success ? "RestoreAction success" : "RestoreAction failure");
}

void SettingInitialization::OnApplicationPause(bool paused) {
    (void)paused;
    // A null node counts as off. The indicators stand in for the settings here, so they must match
    // the stored values for the reports to be right.
    auto shown = [](Node* node) { return node != nullptr && node->ActiveSelf() ? "1" : "0"; };
    const std::pair<const char*, Node*> pairs[] = {{"1", MusicOn}, {"2", SoundOn}, {"3", NotifOn}};
    for (const auto& [object, on] : pairs) {
        CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_setting_default", object,
                                                              "1", shown(on), true);
    }
}
