/*
 * Shows one token of a text either as a blank or as the found word. ShowBlank makes the text
 * transparent and covers its letters with an image, while two extra texts redraw the punctuation
 * on either side; Init and ReviewSolvedWord undo this with their own colours. Whether the image is
 * enabled is the only record of the blank state, and both FitBlank and Seen go by it.
 */
#include "board/SolveWordUI.h"

#include "features/UIPanelCtrl.h"
#include "level/WordText.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "progression/GameManager.h"

#include <tuple>

namespace {
UIPanelCtrl* Shell(UIPanelCtrl* set) {
    if (set != nullptr) {
        return set;
    }
    return Loop::Current().Root().GetComponentInChildren<UIPanelCtrl>(true);
}

float WidthOf(const Text& text, const std::string& run) {
    return run.empty()
               ? 0.0f
               : TextMetrics::Current().Width(run, {text.font, static_cast<float>(text.fontSize), text.fontStyle});
}
} // namespace

SolveWordUI::SolveWordUI() {
    DefineOperation("SendWord", [this] { SendWord(); });
}

void SolveWordUI::SendWord() {
    if (Word == nullptr) {
        return;
    }
    // Definitions are English; the Bible edition shows none either.
    if (UIPanelCtrl* shell = Shell(uiPanelCtrl); shell != nullptr && shell->gameManager->getLanguageType() == 0) {
        shell->DisplaySolveWordDictionary(Word->text);
    }
}

void SolveWordUI::Init() {
    if (Word != nullptr) {
        Word->color = Color::White();
    }
    if (m_Image != nullptr) {
        m_Image->SetEnabled(false);
    }
    ShowMarks(false);
}

// A blank is not refitted here; the next FitBlank sees the changed size and measures again.
void SolveWordUI::ScaleFont(int fontSize) {
    if (Word != nullptr) {
        Word->fontSize = fontSize;
    }
}

void SolveWordUI::ReviewSolvedWord() {
    if (Word != nullptr) {
        Word->color = kFoundColor;
    }
    if (m_Image != nullptr) {
        m_Image->SetEnabled(false);
    }
    ShowMarks(false);
}

// Only the ends are trimmed, so the apostrophe in don't stays in the word. The token "(word),"
// splits into "(", "word" and "),". A token without letters, such as "--", becomes all lead, with
// an empty word and tail.
SolveWordUI::Parts SolveWordUI::Split(std::string_view token) {
    const std::u16string text = WordText::ToUtf16(token);
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && !WordText::IsLetter(text[begin])) {
        ++begin;
    }
    while (end > begin && !WordText::IsLetter(text[end - 1])) {
        --end;
    }
    return {WordText::ToUtf8(text.substr(0, begin)), WordText::ToUtf8(text.substr(begin, end - begin)),
            WordText::ToUtf8(text.substr(end))};
}

void SolveWordUI::ShowBlank() {
    if (Word != nullptr) {
        Word->color = Color::Clear();
    }
    if (m_Image != nullptr) {
        m_Image->SetEnabled(true);
    }
    ShowMarks(true);
    // No real font size matches -1, so the FitBlank below can't take its early return.
    fittedSize_ = -1;
    FitBlank();
}

bool SolveWordUI::Blank() const {
    return m_Image != nullptr && m_Image->Enabled();
}

void SolveWordUI::ShowMarks(bool shown) {
    for (Text* mark : {LeadText, TailText}) {
        if (mark != nullptr) {
            mark->GetNode().SetActive(shown);
        }
    }
}

void SolveWordUI::FitBlank() {
    if (!Blank() || Word == nullptr) {
        return;
    }
    // Measured again only when the text, its size, its box or the fonts changed.
    const Vector2 box = RectLayout::Size(Word->GetNode());
    if (fitted_ == Word->text && fittedSize_ == Word->fontSize && fittedWidth_ == box.x &&
        fittedGeneration_ == TextMetrics::Generation()) {
        return;
    }
    fitted_ = Word->text;
    fittedWidth_ = box.x;
    fittedSize_ = Word->fontSize;
    fittedGeneration_ = TextMetrics::Generation();
    const Parts parts = Split(Word->text);
    const float lead = WidthOf(*Word, parts.lead);
    const float word = WidthOf(*Word, parts.word);
    const float whole = WidthOf(*Word, Word->text);
    const float height = box.y;
    // The text is centred in the token's rectangle: the word starts `lead` after the text's left end.
    const float left = (box.x - whole) * 0.5f;
    const auto place = [&](Node& node, float x, float width) {
        RectLayout::Anchor(node.Rect(), {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {width, height});
    };
    if (m_Image != nullptr) {
        // Exactly over the word, so the marks either side keep their own place beside it.
        place(m_Image->GetNode(), left + lead, word);
        m_Image->GetNode().Rect().sizeDelta.y = height - 12.0f;
    }
    const std::tuple<Text*, std::string, float> marks[] = {{LeadText, parts.lead, left},
                                                           {TailText, parts.tail, left + lead + word}};
    for (const auto& [mark, run, x] : marks) {
        if (mark == nullptr) {
            continue;
        }
        mark->text = run;
        // The marks copy the word's font settings, because their places were measured with them.
        mark->font = Word->font;
        mark->fontSize = Word->fontSize;
        mark->fontStyle = Word->fontStyle;
        place(mark->GetNode(), x, WidthOf(*Word, run) + 2.0f);
    }
}

std::string SolveWordUI::Seen() const {
    if (Word == nullptr) {
        return {};
    }
    if (!Blank()) {
        return Word->text;
    }
    const Parts parts = Split(Word->text);
    // One underscore per letter of the word, with the marks kept: "(word)," reads as "(____),".
    return parts.lead + std::string(static_cast<std::size_t>(WordText::Length(parts.word)), '_') + parts.tail;
}
