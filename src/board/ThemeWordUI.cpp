#include "board/ThemeWordUI.h"

#include "level/WordText.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

Node& ThemeWordUI::Caption() const {
    return caption != nullptr ? *caption : GetNode();
}

void ThemeWordUI::ShowTheme() {
    // A player's very first visit to a level goes without the caption, unless the player is of the newer type.
    if (currentGameDataScr != nullptr && currentGameDataScr->UserType() == 0 &&
        GameManager::Instance().currentLevel == currentGameDataScr->UnlockLevel()) {
        return;
    }
    const std::string theme = WordText::ToUpper(CurrentGameData::gameData.theme);
    // A level without a theme has nothing to caption: no empty ribbon.
    if (theme.empty()) {
        return;
    }
    if (ThemeText != nullptr) {
        ThemeText->text = theme;
    }
    Caption().SetActive(true);
    StartCoroutine(ShowThemeRoutine(theme));
}

Routine ThemeWordUI::ShowThemeRoutine(std::string theme) {
    if (ThemWordText != nullptr) {
        ThemWordText->text = theme;
    }
    co_await WaitSeconds(kShowSeconds);
    Caption().SetActive(false);
}

void ThemeWordUI::HideTheme() {
    Caption().SetActive(false);
}

void ThemeWordUI::ClearTheme() {
    HideTheme();
    for (Text* text : {ThemeText, ThemWordText}) {
        if (text != nullptr) {
            text->text.clear();
        }
    }
}
