/*
 * Runs the settings panel: opening and closing it, three toggles, and the way home. Each toggle
 * reads the stored setting, writes its opposite as 1 or 0 and switches the on/off indicator pair;
 * music and sound also mute or unmute their channels. The indicators are first drawn from the
 * stored settings in Start. Player data, nodes and the level controller may be null, and the steps
 * that need them are then skipped, but the sound player must be set before any button works.
 */
#include "features/SettiingInitialization.h"

#include "board/WordGame.h"
#include "features/Sound.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Widgets.h"
#include "progression/CurrentGameData.h"
#include "progression/Login.h"
#include "services/CompanySDKInterfaces.h"
#include "store/IAPManager.h"

#include <string>

namespace {
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// With an Animator, both opening and closing only set its "close" bool, and the node is not
// deactivated here. Without one, closing hides the node at once and opening does nothing, so the
// caller must have activated it.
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

SettiingInitialization::SettiingInitialization() {
    // showSetting takes an argument, so its lambda is wrapped in an explicit
    // std::function<void(int)>; the others take none.
    DefineOperation("showSetting", std::function<void(int)>([this](int index) { showSetting(index); }));
    DefineOperation("exitSetting", [this] { exitSetting(); });
    DefineOperation("MusicToggle", [this] { MusicToggle(); });
    DefineOperation("SoundToggle", [this] { SoundToggle(); });
    DefineOperation("NotifToggle", [this] { NotifToggle(); });
    DefineOperation("BackToHome", [this] { BackToHome(); });
    DefineOperation("RestoreInfo", [this] { RestoreInfo(); });
}

void SettiingInitialization::Start() {
    RefreshIndicators();
}

void SettiingInitialization::OnEnable() {
    if (ShopButton != nullptr) {
        ShopButton->SetInteractable(true);
    }
}

void SettiingInitialization::ShowPair(Node* on, Node* off, bool isOn) {
    Show(on, isOn);
    Show(off, !isOn);
}

// Any value but 0 counts as on. Without player data the indicators stay as they were.
void SettiingInitialization::RefreshIndicators() {
    if (currentGameDataScr == nullptr) {
        return;
    }
    ShowPair(MusciOn, MusciOff, currentGameDataScr->Music() != 0);
    ShowPair(SoundOn, SoundOff, currentGameDataScr->Sound() != 0);
    ShowPair(NotifOn, NotifOff, currentGameDataScr->Notif() != 0);
}

void SettiingInitialization::showSetting(int index) {
    CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_setting", "",
                                                          std::to_string(index), "", true);
    // The panel is activated before its "close" bool is cleared, because SetClose never activates
    // a node.
    Show(panel, true);
    SetClose(panel, false);
    sound->playMusic(22, 1.0f, false);
}

void SettiingInitialization::exitSetting() {
    SetClose(panel, true);
    sound->playMusic(2, 1.0f, false);
}

void SettiingInitialization::MusicToggle() {
    sound->playMusic(2, 1.0f, false);
    if (currentGameDataScr == nullptr) {
        return;
    }
    // The new state is the opposite of the stored one: a stored 0 gives on = true, saves 1 and
    // unmutes the music; a stored 1 saves 0 and mutes it.
    const bool on = currentGameDataScr->Music() == 0;
    currentGameDataScr->SetMusic(on ? 1 : 0);
    if (on) {
        sound->openBackgroundMusic();
    } else {
        sound->closeBackgroundMusic();
    }
    ShowPair(MusciOn, MusciOff, on);
}

void SettiingInitialization::SoundToggle() {
    // The click sounds before the effects fall silent.
    sound->playMusic(2, 1.0f, false);
    if (currentGameDataScr == nullptr) {
        return;
    }
    const bool on = currentGameDataScr->Sound() == 0;
    currentGameDataScr->SetSound(on ? 1 : 0);
    if (on) {
        // Despite their names, openMusic and closeMusic act on the effect channels, not on the
        // background music.
        sound->openMusic();
    } else {
        sound->closeMusic();
    }
    ShowPair(SoundOn, SoundOff, on);
}

void SettiingInitialization::NotifToggle() {
    sound->playMusic(2, 1.0f, false);
    if (currentGameDataScr == nullptr) {
        return;
    }
    const bool on = currentGameDataScr->Notif() == 0;
    currentGameDataScr->SetNotif(on ? 1 : 0);
    ShowPair(NotifOn, NotifOff, on);
}

// The level is left before its canvas is hidden, because the check for a running level reads that
// canvas's active flag. Hiding the canvas first would skip LeaveToHome.
void SettiingInitialization::BackToHome() {
    sound->playMusic(2, 1.0f, false);
    // From inside a level Home leaves it as the back arrow does: saved, so it resumes where it was.
    if (wordGameScr != nullptr && InGameCanvas != nullptr && InGameCanvas->ActiveSelf()) {
        wordGameScr->LeaveToHome();
    }
    Show(InGameCanvas, false);
    // The home screen may be built after this panel; it is found when first needed.
    Login* login = LogInPage != nullptr ? LogInPage->GetComponent<Login>()
                                        : Loop::Current().Root().GetComponentInChildren<Login>(true);
    if (login != nullptr) {
        // Remembering the node lets the next call read the component from it instead of searching
        // the whole tree.
        LogInPage = &login->GetNode();
        login->ShowHomePage();
    }
    Show(panel, false);
    Show(ShopPanel, false);
    Show(LevelPage, false);
    sound->playMusic(2, 1.0f, false);
}

void SettiingInitialization::RestoreInfo() {
    // Before the store is initialized, a press does nothing here.
    if (IAPManager::Initialized()) {
        CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_restore_click", "", "1",
                                                              "", true);
    }
}

void SettiingInitialization::RestoreAction(bool success) {
    Log::Line(TypeName(), success ? "RestoreAction success" : "RestoreAction failure");
}

void SettiingInitialization::OnApplicationPause(bool paused) {
    (void)paused;
    // The reported value comes from the "on" indicator's own active flag, not from the stored
    // setting, and a null indicator reports "0". The paused flag is ignored, so pausing and
    // resuming each send all three reports.
    auto shown = [](Node* node) { return node != nullptr && node->ActiveSelf() ? "1" : "0"; };
    const std::pair<const char*, Node*> pairs[] = {{"1", MusciOn}, {"2", SoundOn}, {"3", NotifOn}};
    for (const auto& [object, on] : pairs) {
        CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_setting_default", object,
                                                              "1", shown(on), true);
    }
}
