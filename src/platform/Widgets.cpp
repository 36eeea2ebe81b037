/*
 * Turns pointer events and typed text into widget state, tints and raised events. Selectable keeps
 * the pressed and interactable flags and colours its graphic from them; Button, Toggle and
 * InputField build on it and check IsInteractable before acting on a click. All text changes of an
 * InputField pass through SetText, which applies the limit, refreshes the display and reports the
 * change. The fields share one focus pointer, so activating one ends editing in another.
 * InputCaret reads its field's state and adds the caret to the draw list.
 */
#include "platform/Widgets.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {
// Does not own the field. OnDisable and DeactivateInputField clear it when it points to the field
// concerned.
InputField* focusedField = nullptr;
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // A press in progress is dropped, so enabling the widget again does not bring the pressed
    // colour back.
    if (!interactable) {
        pressed_ = false;
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) {
        return false;
    }
    // Starts at the widget's own node and climbs to the root; one active group that forbids
    // interaction is enough, and a disabled group has no say.
    for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>();
            group != nullptr && group->IsActiveAndEnabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Selectable::Start() {
    if (targetGraphic == nullptr) {
        targetGraphic = GetNode().GetComponent<Graphic>();
    }
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

// Disabled wins over pressed, and pressed over normal. This reads the widget's own flag, not the
// groups above it, so a group that blocks presses leaves the colour unchanged.
void Selectable::ApplyTint() {
    if (targetGraphic == nullptr) {
        return;
    }
    if (!interactable_) {
        targetGraphic->tint = disabledColor;
    } else if (pressed_) {
        targetGraphic->tint = pressedColor;
    } else {
        targetGraphic->tint = normalColor;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        pressed_ = true;
        ApplyTint();
    }
}

// Needs no interactable check: a release has to clear the press even if a group began to block the
// widget meanwhile.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {}
void Selectable::OnPointerExit(PointerEventData&) {}

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Raise();
    }
}

void Button::OnPointerEnter(PointerEventData& data) {
    Selectable::OnPointerEnter(data);
    if (IsActiveAndEnabled() && IsInteractable()) {
        onPointerEnter.Raise();
    }
}

void Toggle::Start() {
    Selectable::Start();
    // Assigns the current value again to bring the check mark in line with it, without raising an
    // event.
    SetIsOnWithoutNotify(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic != nullptr) {
        graphic->SetActive(on);
    }
}

void Toggle::SetIsOn(bool on) {
    // Compared first, because the next call overwrites isOn_. Handlers run after the check mark is
    // updated, and setting the same value raises nothing.
    const bool changed = on != isOn_;
    SetIsOnWithoutNotify(on);
    if (changed) {
        onValueChanged.Raise(on);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void InputField::Start() {
    Selectable::Start();
    Refresh();
}

// Gives up the keyboard without raising onEndEdit, unlike DeactivateInputField.
void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focusedField == this) {
        focusedField = nullptr;
    }
    focused_ = false;
    StopBlink();
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0) {
        // Next steps over whole code points, so the cut never splits a letter. With a limit of 2,
        // "éab" moves `at` from 0 to 2 to 3 and keeps "éa"; a shorter text ends with `at` at its
        // full size.
        std::size_t at = 0;
        for (int count = 0; at < text.size() && count < characterLimit; ++count) {
            Utf8::Next(text, at);
        }
        text.resize(at);
    }
    // Tested after the cut, so typing into a full field neither refreshes nor raises
    // onValueChanged.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    Refresh();
    onValueChanged.Raise(text_);
}

void InputField::ActivateInputField() {
    // The previous field ends first, so its onEndEdit is raised before this one takes the focus.
    if (focusedField != nullptr && focusedField != this) {
        focusedField->DeactivateInputField();
    }
    focusedField = this;
    focused_ = true;
    // The caret is created once, on the first activation with a text component, and reused after
    // that.
    if (caret_ == nullptr && textComponent != nullptr) {
        caret_ = textComponent->GetNode().AddComponent<InputCaret>();
        caret_->field = this;
    }
    if (caret_ != nullptr) {
        caret_->color = textComponent->color;
    }
    RestartBlink();
}

void InputField::DeactivateInputField() {
    // Makes onEndEdit fire once per focus: a second call, such as a tap elsewhere after Enter,
    // does nothing.
    if (!focused_) {
        return;
    }
    // Focus is cleared before the event, so a handler sees the field as ended and may activate a
    // field itself.
    focused_ = false;
    if (focusedField == this) {
        focusedField = nullptr;
    }
    StopBlink();
    onEndEdit.Raise(text_);
}

// Never finishes by itself; StopBlink has to end it.
Routine InputField::Blink() {
    for (;;) {
        co_await WaitSeconds(kCaretBlinkSeconds);
        caretShown_ = !caretShown_;
    }
}

void InputField::RestartBlink() {
    // Stopping first keeps a single blink running and starts a full wait, so steady typing keeps
    // the caret shown.
    StopBlink();
    caretShown_ = true;
    if (GetNode().ActiveInHierarchy()) {
        blink_ = StartCoroutine(Blink());
    }
}

void InputField::StopBlink() {
    // An id of 0 means that no blink is running.
    if (blink_ != 0) {
        StopCoroutine(blink_);
        blink_ = 0;
    }
    caretShown_ = false;
}

void InputField::AppendText(std::string_view typed) {
    if (!focused_) {
        return;
    }
    std::string next = text_;
    for (char c : typed) {
        // Control characters never belong in a one-line field.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            next.push_back(c);
        }
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) {
        return;
    }
    std::size_t cut = text_.size() - 1;
    // Walks back over continuation bytes to the lead byte. For "aé", bytes 61 C3 A9, `cut` goes
    // from 2 to 1 and "a" remains.
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    SetText(text_.substr(0, cut));
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::Refresh() {
    if (textComponent != nullptr) {
        textComponent->text = text_;
    }
    if (placeholder != nullptr) {
        placeholder->SetActive(text_.empty());
    }
    // Typing shows the caret at once, at the text's new end.
    if (focused_) {
        RestartBlink();
    }
}

void InputCaret::Emit(DrawList& list, const LayerVisit& visit) const {
    const auto* text = GetNode().GetComponent<Text>();
    const Color drawn = DrawColor(visit);
    if (field == nullptr || text == nullptr || !field->CaretShown() || drawn.a <= 0.0f) {
        return;
    }
    // In canvas units: before the placeholder's hint while the field is empty, else after the last letter.
    const float width =
        std::max(3.0f, static_cast<float>(text->fontSize) * 0.07f * std::abs(visit.placement.toCanvas.scale.x));
    Rect at = visit.placement.toCanvas.Apply(text->EndOfText(visit.placement.local));
    float x = at.x + width * 0.5f;
    const Node* placeholder = field->placeholder;
    const auto* hint = placeholder != nullptr ? placeholder->GetComponent<Text>() : nullptr;
    if (field->GetText().empty() && hint != nullptr && placeholder->ActiveInHierarchy() && !hint->text.empty()) {
        const RectLayout::Placement place = RectLayout::PlacementOf(*placeholder);
        at = place.toCanvas.Apply(hint->StartOfText(place.local));
        // Puts the caret's right edge half a width before the hint, so the two do not touch.
        x = at.x - width * 1.5f;
    }
    const float height = at.height * 0.9f;
    DrawCommand& command = list.Add(DrawKind::Quad);
    command.rect = Rect{x, at.y + (at.height - height) * 0.5f, width, height};
    command.color = drawn;
    command.cornerRadius = width * 0.5f;
    ApplyClip(command, visit);
}

InputField* FocusedInputField() {
    return focusedField;
}
