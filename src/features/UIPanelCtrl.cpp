#include "features/UIPanelCtrl.h"

#include "level/WordText.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"

void UIPanelCtrl::ShowThemeCaption() {
    if (themeText != nullptr) {
        themeText->text = WordText::ToUpper(CurrentGameData::gameData.theme);
    }
}
