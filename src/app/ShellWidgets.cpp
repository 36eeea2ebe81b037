/*
 * Builds the level screen's labels, pictures and buttons on top of UiBuild and keeps label text
 * inside its box. Each label carries a FitText that, late in the frame, copies in its key's text
 * if the table has it and then refits the font. The builders only store the key and base size, so
 * they can run before the texts are loaded.
 */
#include "app/ShellWidgets.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/UiBuild.h"
#include "platform/Widgets.h"
#include "progression/LanguageUISetting.h"

namespace ShellWidgets {
// At rest when LateUpdate would change nothing: the key's text, if the table has one, is already
// showing, and the text, width and base size equal those of the last fit. A node without a label
// has nothing to fit.
bool FitText::Resting() const {
    const auto* label = GetNode().GetComponent<Text>();
    if (label == nullptr) {
        return true;
    }
    const bool keyShown =
        key.empty() || !LanguageUISetting::DisplayWord.Has(key) || LanguageUISetting::DisplayWord[key] == label->text;
    return keyShown && label->text == fitted_ && RectLayout::Size(GetNode()).x == width_ && baseSize == base_;
}

void FitText::LateUpdate() {
    auto* label = GetNode().GetComponent<Text>();
    if (label == nullptr) {
        return;
    }
    // Runs before the fit check so that a new table text is measured in the same frame. It also
    // overwrites text set on a keyed label from elsewhere.
    if (!key.empty() && LanguageUISetting::DisplayWord.Has(key)) {
        label->text = LanguageUISetting::DisplayWord[key];
    }
    const Vector2 box = RectLayout::Size(GetNode());
    if (label->text == fitted_ && box.x == width_ && baseSize == base_) {
        return;
    }
    fitted_ = label->text;
    width_ = box.x;
    base_ = baseSize;
    // Starts again from the full size, so a label shrunk for a long text grows back for a shorter
    // one.
    label->fontSize = baseSize;
    // Steps down by 2 until both dimensions fit or half the size is reached: from 40 it tries 38,
    // 36 and so on, and stops at 20 even if the text still overflows.
    while (label->fontSize > baseSize / 2 && (label->PreferredWidth() > box.x || label->PreferredHeight() > box.y)) {
        label->fontSize -= 2;
    }
}

HideWhenClosed::HideWhenClosed() {
    DefineOperation("Closed", [this] { GetNode().SetActive(false); });
}

Text* Label(Node* parent, const std::string& name, const std::string& text, int size, Color color, Vector2 anchor,
            Vector2 position, Vector2 box, TextAnchor alignment) {
    Text* label = UiBuild::CreateText(parent, name, text, size, color, alignment, anchor, position, box);
    label->fontStyle = FontStyle::Bold;
    // Labels take no touches, so a press on a button's caption reaches the picture beneath.
    label->raycastTarget = false;
    label->GetNode().AddComponent<FitText>()->baseSize = size;
    return label;
}

Text* TableLabel(Node* parent, const std::string& name, const std::string& key, int size, Color color, Vector2 anchor,
                 Vector2 position, Vector2 box, TextAnchor alignment) {
    // Starts empty; FitText fills it in once the table has the key.
    Text* label = Label(parent, name, "", size, color, anchor, position, box, alignment);
    label->GetNode().GetComponent<FitText>()->key = key;
    return label;
}

Image* Picture(Node* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
               Vector2 size) {
    Image* image = UiBuild::CreateImage(parent, name, Color::White(), anchor, position, size);
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

Button* SpriteButton(Node* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    Image* image = UiBuild::CreateImage(parent, name, Color::White(), anchor, position, size);
    image->sprite = sprite;
    image->preserveAspect = true;
    auto* button = image->GetNode().AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

Button* PillButton(Node* parent, const std::string& name, const std::string& sprite, const std::string& key,
                   Vector2 anchor, Vector2 position, Vector2 size) {
    Image* image = UiBuild::CreateImage(parent, name, Color::White(), anchor, position, size);
    image->sprite = sprite;
    auto* button = image->GetNode().AddComponent<Button>();
    button->targetGraphic = image;
    // The caption scales with the pill: a size of 400 by 100 gives font size 40 in a 350 by 70
    // box, placed 4 units above the middle.
    TableLabel(&image->GetNode(), "Text", key, static_cast<int>(size.y * 0.4f), Color::White(), kMiddle, {0.0f, 4.0f},
               {size.x - 50.0f, size.y - 30.0f});
    return button;
}
} // namespace ShellWidgets
