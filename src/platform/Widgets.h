#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "platform/Routine.h"

#include <string>

class InputCaret;
class Text;

// A widget that can be pressed: it tints its target graphic (the first
// graphic on its node unless set) as it is pressed or made uninteractable.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above it forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    std::string_view TypeName() const override { return "Selectable"; }

protected:
    void Start() override;
    void OnDisable() override;
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<> onPointerEnter;

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    std::string_view TypeName() const override { return "Button"; }
};

// An on/off switch; `graphic` (the check mark) is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Node* graphic = nullptr;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& data) override;
    std::string_view TypeName() const override { return "Toggle"; }

protected:
    void Start() override;

private:
    bool isOn_ = false;
};

// A one-line text entry. A tap gives it the keyboard; typing goes through
// the event system; Enter or a tap elsewhere ends editing. While it has the
// keyboard a caret blinks where the next letter goes (the end of the text:
// typing appends, backspace takes from the end).
class InputField : public Selectable, public IPointerClickHandler {
public:
    // The caret shows, then hides, for this long each; typing shows it at once.
    static constexpr double kCaretBlinkSeconds = 0.5;

    Text* textComponent = nullptr;
    Node* placeholder = nullptr; // shown while the text is empty
    int characterLimit = 0;      // code points; 0: no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    // The caret is in its shown half of the blink.
    bool CaretShown() const { return focused_ && caretShown_; }

    void ActivateInputField();
    void DeactivateInputField();
    // Typed text (UTF-8), backspace, and Enter.
    void AppendText(std::string_view typed);
    void Backspace();
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(PointerEventData& data) override;
    std::string_view TypeName() const override { return "InputField"; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();
    // The blink is a timed wait, so between its turns the loop may sleep.
    Routine Blink();
    void RestartBlink();
    void StopBlink();
    std::string text_;
    bool focused_ = false;
    bool caretShown_ = false;
    RoutineId blink_ = 0;
    InputCaret* caret_ = nullptr;
};

// The caret of an InputField, drawn on its text's node after the text: a thin
// bar one line high in the text's colour, in the draw list like any graphic,
// so every front end draws it.
class InputCaret : public Graphic {
public:
    const InputField* field = nullptr;

    InputCaret() { raycastTarget = false; }
    void Emit(DrawList& list, const LayerVisit& visit) const override;
    std::string_view TypeName() const override { return "InputCaret"; }
};

// The field that has the keyboard, if any.
InputField* FocusedInputField();
