#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <string_view>

class CurrentGameData;
class Text;

// The level theme's caption, shown for two seconds at a level start.
class ThemeWordUI : public Component {
public:
    static constexpr const char* kTypeName = "ThemeWordUI";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr double kShowSeconds = 2.0;

    Text* ThemeText = nullptr;
    Text* ThemWordText = nullptr;
    CurrentGameData* currentGameDataScr = nullptr;
    // The caption that is shown and hidden; this node when not set.
    Node* caption = nullptr;

    void ShowTheme();
    // Hides the caption (its two seconds end there) and empties its texts.
    void HideTheme();
    void ClearTheme();

private:
    Routine ShowThemeRoutine(std::string theme);
    Node& Caption() const;
};
