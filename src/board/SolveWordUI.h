#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

#include <cstdint>
#include <string>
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
    // A blank verse word keeps the marks around it in sight ("(", ",", "."): these show them
    // either side of the box while the word itself is hidden.
    Text* LeadText = nullptr;
    Text* TailText = nullptr;
    // The shell that opens the definition; found in the scene when not set.
    UIPanelCtrl* uiPanelCtrl = nullptr;

    SolveWordUI();

    void SendWord();
    void Init();
    void ScaleFont(int fontSize);
    void ReviewSolvedWord();
    // Hides the word behind a box as long as the word, its punctuation left in view.
    void ShowBlank();
    bool Blank() const;
    // Puts the box and the marks over the word's place in the text as it is now laid out.
    void FitBlank();
    // The token as the player sees it: a blank word's letters are "_".
    std::string Seen() const;

    // A token's parts: what stands before its word (spaces, marks), the word, what follows.
    struct Parts {
        std::string lead, word, tail;
    };
    static Parts Split(std::string_view token);

private:
    void ShowMarks(bool shown);
    std::string fitted_;
    int fittedSize_ = -1;
    float fittedWidth_ = -1.0f;
    std::uint64_t fittedGeneration_ = 0;
};
