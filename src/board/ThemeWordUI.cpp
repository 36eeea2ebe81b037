#include "board/ThemeWordUI.h"

#include "level/WordText.h"
#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"

#include <string>

Node& ThemeWordUI::Caption() const {
    return caption != nullptr ? *caption : GetNode();
}

void ThemeWordUI::ShowTheme() {
    // Every start shows the caption, a first visit too: the player needs the theme for the whole level.
    const std::string theme = WordText::ShownUpper(WordText::ToUpper(CurrentGameData::gameData.theme));
    // A level without a theme has nothing to caption: no empty plate.
    if (theme.empty()) {
        return;
    }
    for (Text* text : {ThemeText, ThemWordText}) {
        if (text != nullptr) {
            text->text = theme;
        }
    }
    if (Caption().ActiveSelf()) {
        return;
    }
    Caption().SetActive(true);
    Pulse();
}

void ThemeWordUI::Pulse() {
    if (!Caption().ActiveInHierarchy()) {
        return;
    }
    if (auto* animator = Caption().GetComponent<Animator>()) {
        animator->SetTrigger("Play");
    }
}

void ThemeWordUI::ShowWordCount(int found, int total) {
    if (WordCountText != nullptr) {
        WordCountText->text = std::to_string(found) + " / " + std::to_string(total);
    }
}

void ThemeWordUI::HideTheme() {
    Caption().SetActive(false);
}

void ThemeWordUI::ClearTheme() {
    HideTheme();
    // The count belongs to the shell, which sets it for the new level first.
    for (Text* text : {ThemeText, ThemWordText}) {
        if (text != nullptr) {
            text->text.clear();
        }
    }
}
