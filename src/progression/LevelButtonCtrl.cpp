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
#include "progression/ImageChange.h"
#include "progression/MapInit.h"
#include "services/CompanySDKInterfaces.h"

namespace {
void SetClose(Node* button, bool close) {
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
    if (!giftExitSubscription_.Connected() && giftDetailDisplayScr != nullptr) {
        giftExitSubscription_ = giftDetailDisplayScr->GiftDetailExitEvent.Subscribe([this] {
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
    if (panel == index) {
        CloseMapPanelButton();
        return;
    }
    sound->playMusic(2, 1.0f, false);
    if (index == -1) {
        SetButtonsLowered(true);
        if (imageChangeScr != nullptr) {
            imageChangeScr->setBackToNowActive(false);
        }
    }
    ShowMark(-1);
    // The panel asked for opens; the other two close.
    if (panel != 2 && mapInitScr != nullptr && index == 2) {
        mapInitScr->exitMap();
    }
    if (panel != 1 && achievementCtrlScr != nullptr) {
        achievementCtrlScr->exitAchievementPanel();
    }
    if (panel != 0 && dailyGiftInitScr != nullptr) {
        dailyGiftInitScr->exitDailyPanel();
    }
    index = panel;
    if (panel == 2) {
        CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_map_click", "", "", "",
                                                              true);
        if (mapInitScr != nullptr) {
            mapInitScr->displayMap();
        }
    } else if (panel == 1) {
        if (achievementCtrlScr != nullptr) {
            achievementCtrlScr->DisplayQuest();
        }
    } else if (dailyGiftInitScr != nullptr) {
        dailyGiftInitScr->DisplayDailyGift();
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
    const int open = index;
    index = -1;
    sound->playMusic(2, 1.0f, false);
    if (imageChangeScr != nullptr) {
        imageChangeScr->setBackToNowActive(true);
    }
    if (open == 2 && mapInitScr != nullptr) {
        mapInitScr->exitMap();
    } else if (open == 1 && achievementCtrlScr != nullptr) {
        achievementCtrlScr->exitAchievementPanel();
    } else if (open == 0 && dailyGiftInitScr != nullptr) {
        dailyGiftInitScr->exitDailyPanel();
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
    if (achievementCtrlScr != nullptr) {
        achievementCtrlScr->InitiAchievement();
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
    const GameManager& manager = GameManager::Instance();
    BibleButton->SetActive(manager.getLanguageType() == 4 && toggle && manager.UnlockLevel() != 1);
}

void LevelButtonCtrl::RemindQuestAvailable() {
    if (QuestReminder != nullptr) {
        QuestReminder->SetActive(QuestUI::AvailableClaim);
    }
}
