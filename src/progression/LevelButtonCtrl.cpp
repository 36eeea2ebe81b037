/*
 * Runs three map panels as a set in which opening one closes the others, with `index` as the
 * shared record of which is open. A button press arrives in DisplayMapPanelButton, which either
 * hands over to CloseMapPanelButton or leaves the old panel, records the new one and shows it.
 * Both paths also bring the marks, captions and lowered buttons into line with that choice. The
 * remaining methods show or hide the bar itself and its two extras, the Bible button and the quest
 * reminder.
 */
#include "progression/LevelButtonCtrl.h"

#include "features/AchievementCtrl.h"
#include "features/DailyGiftInit.h"
#include "features/GiftDetailDisplay.h"
#include "features/NewGuideCtrl.h"
#include "features/QuestUI.h"
#include "features/Sound.h"
#include "platform/Animator.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LevelMap.h"
#include "progression/MapInit.h"
#include "services/CompanySDKInterfaces.h"

namespace {
void SetClose(Node* button, bool close) {
    // A button that is inactive in the hierarchy is passed over, and its animator flag keeps its
    // former value.
    if (button == nullptr || !button->ActiveInHierarchy()) {
        return;
    }
    if (auto* animator = button->GetComponent<Animator>()) {
        animator->SetBool("close", close);
    }
}
} // namespace

void LevelButtonCtrl::Awake() {
    DefineOperation<int>("DisplayMapPanelButton",
                         std::function<void(int)>([this](int panel) { DisplayMapPanelButton(panel); }));
    DefineOperation("CloseMapPanelButton", [this] { CloseMapPanelButton(); });
}

void LevelButtonCtrl::Start() {
    // The Connected test keeps a single subscription, so one popup exit does not run the close
    // twice. With no panel open the handler does nothing; closing then would still play the sound
    // and raise the buttons.
    if (!giftExitSubscription_.Connected() && giftDetailDisplay != nullptr) {
        giftExitSubscription_ = giftDetailDisplay->GiftDetailExitEvent.Subscribe([this] {
            if (index != -1) {
                CloseMapPanelButton();
            }
        });
    }
}

std::string_view LevelButtonCtrl::OpenPanel() const {
    switch (index) {
    case 0:
        return "dailyGift";
    case 1:
        return "quests";
    case 2:
        return "chapters";
    default:
        return "";
    }
}

void LevelButtonCtrl::SetButtonsLowered(bool lowered) {
    for (Node* button : buttons) {
        SetClose(button, lowered);
    }
}

// A panel of -1 matches no button, so it clears all three marks.
void LevelButtonCtrl::ShowMark(int panel) {
    for (int i = 0; i < 3; ++i) {
        Node* button = buttons[static_cast<std::size_t>(i)];
        if (button != nullptr && button->ChildCount() > 0) {
            button->Child(0)->SetActive(i == panel);
        }
    }
}

void LevelButtonCtrl::DisplayMapPanelButton(int panel) {
    if (panel < 0 || panel > 2) {
        return;
    }
    // A second press on the open panel's button closes it: with index 1, a press for panel 1 ends
    // at index -1.
    if (panel == index) {
        CloseMapPanelButton();
        return;
    }
    sound->playMusic(2, 1.0f, false);
    // This is needed just on going from no panel to one. A switch from 0 to 2 finds it already
    // done, and CloseMapPanelButton undoes both steps.
    if (index == -1) {
        SetButtonsLowered(true);
        if (levelMap != nullptr) {
            levelMap->setBackToNowActive(false);
        }
    }
    ShowMark(-1);
    // The panel asked for opens; the other two close.
    if (panel != 2 && mapInit != nullptr && index == 2) {
        // `index` still holds the old panel here, so exitMap runs when the chapter list is being
        // left. The two exits below run whichever panel was open.
        mapInit->exitMap();
    }
    if (panel != 1 && achievementCtrl != nullptr) {
        achievementCtrl->exitAchievementPanel();
    }
    if (panel != 0 && dailyGiftInit != nullptr) {
        dailyGiftInit->exitDailyPanel();
    }
    // Stored before the panel is shown, so code reached from the display calls reads the new panel
    // from OpenPanel.
    index = panel;
    if (panel == 2) {
        CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_map_click", "", "", "",
                                                              true);
        if (mapInit != nullptr) {
            mapInit->displayMap();
        }
    } else if (panel == 1) {
        if (achievementCtrl != nullptr) {
            achievementCtrl->DisplayQuest();
        }
    } else if (dailyGiftInit != nullptr) {
        dailyGiftInit->DisplayDailyGift();
    }
    ShowMark(panel);
    SetFont(panel);
    if (auto* guide = Loop::Current().Root().GetComponentInChildren<NewGuideCtrl>(true);
        guide != nullptr && guide->mapNewGuide != -1) {
        guide->InteractToggle(false);
    }
}

void LevelButtonCtrl::CloseMapPanelButton() {
    SetFont(-1);
    // The open panel is copied and `index` cleared before the exit calls. Should an exit raise the
    // reward popup's event, the handler from Start sees -1 and does not enter this method again.
    const int open = index;
    index = -1;
    sound->playMusic(2, 1.0f, false);
    if (levelMap != nullptr) {
        levelMap->setBackToNowActive(true);
    }
    if (open == 2 && mapInit != nullptr) {
        mapInit->exitMap();
    } else if (open == 1 && achievementCtrl != nullptr) {
        achievementCtrl->exitAchievementPanel();
    } else if (open == 0 && dailyGiftInit != nullptr) {
        dailyGiftInit->exitDailyPanel();
    }
    SetButtonsLowered(false);
    ShowMark(-1);
}

void LevelButtonCtrl::SetFont(int panel) {
    for (int i = 0; i < 3; ++i) {
        if (::Text* label = labels[static_cast<std::size_t>(i)]) {
            label->color = i == panel ? Color::FromBytes(255, 214, 102, 255) : Color::White();
        }
    }
}

void LevelButtonCtrl::DisplayOrHidePanel(bool toggle) {
    GetNode().SetActive(toggle);
    // Runs for hiding as well as showing, and ahead of RemindQuestAvailable, which reads the claim
    // flag last.
    if (achievementCtrl != nullptr) {
        achievementCtrl->InitAchievement();
    }
    BibleButtonToggle(toggle);
    RemindQuestAvailable();
}

void LevelButtonCtrl::DisplayLevelButtonToggle(bool toggle) {
    GetNode().SetActive(toggle);
    BibleButtonToggle(toggle);
    RemindQuestAvailable();
}

void LevelButtonCtrl::BibleButtonToggle(bool toggle) {
    if (BibleButton == nullptr) {
        return;
    }
    const GameManager& manager = *gameManager;
    // With language type 4 the button still stays hidden while the unlock level is 1, even when
    // the bar is shown.
    BibleButton->SetActive(manager.getLanguageType() == 4 && toggle && manager.UnlockLevel() != 1);
}

void LevelButtonCtrl::RemindQuestAvailable() {
    if (QuestReminder != nullptr) {
        QuestReminder->SetActive(QuestUI::AvailableClaim);
    }
}
