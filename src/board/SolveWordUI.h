#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

#include <string_view>

class Image;
class Text;
class UIPanelCtrl;

// One found word above the board, or one token of the verse line: its text
// and, for a verse word still hidden, a blank box. A tap looks the word up
// in the English edition.
class SolveWordUI : public Component {
public:
    static constexpr const char* kTypeName = "SolveWordUI";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr Color kFoundColor = Color::FromBytes(174, 250, 66, 255);

    Text* Word = nullptr;
    Image* m_Image = nullptr;
    // The shell that opens the definition; found in the scene when not set.
    UIPanelCtrl* uiPanelCtrlScr = nullptr;

    SolveWordUI();

    void SendWord();
    void Init();
    void ScaleFont(int fontSize);
    void ReviewSolvedWord();
};
