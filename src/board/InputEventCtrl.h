#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

#include <string>
#include <string_view>

class GameManager;
class InputField;
class UIPanelCtrl;

// Test canvas only: a text field where a tester types a level number to unlock it.
class InputEventCtrl : public Component {
public:
    static constexpr const char* kTypeName = "InputEventCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    InputField* field = nullptr;
    UIPanelCtrl* uiPanelCtrl = nullptr;
    GameManager* gameManager = nullptr;

    // Editing ended with `text`: a whole number from 1 to the edition's level count unlocks that level.
    void OnEndEdit(const std::string& text);

protected:
    void Start() override;

private:
    Connection subscription_;
};
