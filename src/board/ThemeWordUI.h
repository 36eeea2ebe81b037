#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <string_view>

class CurrentGameData;
class Text;

// The level theme's caption above the found words. It pops in as the board
// drops in and stays for the whole level, beside the count of words found.
class ThemeWordUI : public Component {
public:
    static constexpr const char* kTypeName = "ThemeWordUI";
    std::string_view TypeName() const override { return kTypeName; }

    Text* ThemeText = nullptr;
    Text* ThemWordText = nullptr;
    // "found / all" of the level's theme words.
    Text* WordCountText = nullptr;
    CurrentGameData* playerData = nullptr;
    // The caption that is shown and hidden; this node when not set.
    Node* caption = nullptr;

    void ShowTheme();
    // Draws the eye to the caption again (a tap on the level caption).
    void Pulse();
    void ShowWordCount(int found, int total);
    // Hides the caption (under the start cover) and keeps its texts.
    void HideTheme();
    // Hides it and forgets the last level's theme.
    void ClearTheme();

private:
    Node& Caption() const;
};
