#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Text.h"
#include "platform/Vector2.h"

#include <string>
#include <string_view>

class Button;
class Image;
class Node;

// The level screen's small builders: labels that keep inside their box,
// pictures, and sprite and pill buttons, shared by the shell and its panels.
namespace ShellWidgets {
inline const Vector2 kTop{0.5f, 1.0f};
inline const Vector2 kBottom{0.5f, 0.0f};
inline const Vector2 kMiddle{0.5f, 0.5f};

// Keeps a label inside its box: the font shrinks (to no less than half) until
// the text fits. A label with a text key shows that key's text once the
// edition's texts are loaded (the screen is built before they are).
class FitText : public Component {
public:
    static constexpr const char* kTypeName = "FitText";
    int baseSize = 0;
    std::string key;
    std::string_view TypeName() const override { return kTypeName; }
    // Fitted to its text, key and box as they are now.
    bool Resting() const override;

protected:
    void LateUpdate() override;

private:
    std::string fitted_;
    float width_ = -1.0f;
    int base_ = -1;
};

// Hides its panel when the closing animation calls "Closed".
class HideWhenClosed : public Component {
public:
    HideWhenClosed();
    std::string_view TypeName() const override { return "HideWhenClosed"; }
};

Text* Label(Node* parent, const std::string& name, const std::string& text, int size, Color color, Vector2 anchor,
            Vector2 position, Vector2 box, TextAnchor alignment = TextAnchor::MiddleCenter);
// A label showing the interface text of `key`.
Text* TableLabel(Node* parent, const std::string& name, const std::string& key, int size, Color color, Vector2 anchor,
                 Vector2 position, Vector2 box, TextAnchor alignment = TextAnchor::MiddleCenter);
Image* Picture(Node* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
               Vector2 size);
Button* SpriteButton(Node* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
                     Vector2 size);
// A button picture with the interface text of `key` across it.
Button* PillButton(Node* parent, const std::string& name, const std::string& sprite, const std::string& key,
                   Vector2 anchor, Vector2 position, Vector2 size);
} // namespace ShellWidgets
