#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

class GameManager;
class ScrollRect;
class Sound;
class Text;

// The privacy page: the policy in the interface language (the Bible edition
// reads the English one) in a scroll area, from the top.
class PrivacyUI : public Component {
public:
    static constexpr const char* kTypeName = "PrivacyUI";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;

    Text* Title = nullptr;
    // One text per interface language: English, German, French, Spanish.
    std::vector<Text*> Content_List;
    Text* Content = nullptr;
    ScrollRect* ScrollView = nullptr;

    PrivacyUI();

    void SetUpPrivacyUI();
    void ExitPrivacyUI();

    // The policy text of an interface language, from the resource "<Language>/Privacy".
    static std::string PolicyText(int interfaceLanguage);

protected:
    void Start() override;
};
