/*
 * Turns the text entered in a field into a level number and, once it parses and lies in range,
 * hands it to the panel controller to unlock.
 */
#include "board/InputEventCtrl.h"

#include "features/UIPanelCtrl.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "progression/GameManager.h"

#include <charconv>

void InputEventCtrl::Start() {
    // A repeated start must not subscribe twice, or one edit would be handled twice.
    if (field != nullptr && !subscription_.Connected()) {
        subscription_ = field->onEndEdit.Subscribe([this](const std::string& text) { OnEndEdit(text); });
    }
}

void InputEventCtrl::OnEndEdit(const std::string& text) {
    if (text.empty()) {
        return;
    }
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // Parsing stops at the first non-digit, so "12a" gives 12 without an error; only the end check
    // rejects it.
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Line(kTypeName, "not a level number: " + text);
        return;
    }
    if (level < 1 || level > gameManager->totalLevel) {
        Log::Line(kTypeName, "no such level: " + text);
        return;
    }
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->Test_UnlockLevel(level);
    }
}
