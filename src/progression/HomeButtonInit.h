#pragma once

#include "platform/Component.h"

class Button;

// The home screen's bottom buttons (privacy, contact) and the picture
// between them, placed for the screen's shape.
class HomeButtonInit : public Component {
public:
    static constexpr const char* kTypeName = "HomeButtonInit";
    std::string_view TypeName() const override { return kTypeName; }

    Node* MiddleImageiPad = nullptr;
    Node* MiddleImageNormal = nullptr;
    Node* PrivacyUIRT = nullptr; // the privacy panel
    Button* PrivacyButton = nullptr;
    Button* ContactButton = nullptr;

protected:
    void Start() override;
};
