/*
 * Joins the level's theme words, a space after each, and shows them in its node's Text if there is
 * one.
 */
#include "board/WordCtrl.h"

#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"

void WordCtrl::DisplayThemeWord() {
    std::string words;
    for (const ThemeWordObject& word : CurrentGameData::gameData.themeWordList) {
        words += word.word + " ";
    }
    if (auto* text = GetNode().GetComponent<Text>()) {
        text->text = words;
    }
}
