/*
 * Fills and opens the privacy page and closes it again. Start runs the same setup as the
 * "SetUpPrivacyUI" operation, so the page is ready on first use and can be refreshed later. Setup
 * picks one text by language, then fits the scroll area to it.
 */
#include "features/PrivacyUI.h"

#include "features/Sound.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "progression/GameManager.h"

PrivacyUI::PrivacyUI() {
    DefineOperation("SetUpPrivacyUI", [this] { SetUpPrivacyUI(); });
    DefineOperation("ExitPrivacyUI", [this] { ExitPrivacyUI(); });
}

void PrivacyUI::Start() {
    SetUpPrivacyUI();
}

std::string PrivacyUI::PolicyText(int interfaceLanguage) {
    const std::string folder = GameManager::LanguageFolder(interfaceLanguage);
    if (auto text = Resources::LoadText(folder + "/Privacy")) {
        return *text;
    }
    // A missing resource gives an empty string, not an error.
    return {};
}

void PrivacyUI::SetUpPrivacyUI() {
    sound->playMusic(2, 1.0f, false);
    // The Bible edition is in English.
    const int language = gameManager->getLanguageTypeNoBible();
    // The index in Content_List is the language number, so the order of the entries matters; null
    // entries are skipped.
    for (std::size_t i = 0; i < Content_List.size(); ++i) {
        if (Content_List[i] != nullptr) {
            Content_List[i]->GetNode().SetActive(static_cast<int>(i) == language);
        }
    }
    // A language outside the list keeps whatever Content was set before.
    if (language >= 0 && static_cast<std::size_t>(language) < Content_List.size()) {
        Content = Content_List[static_cast<std::size_t>(language)];
    }
    if (Content != nullptr) {
        Node& content = Content->GetNode();
        content.SetActive(true);
        if (ScrollView != nullptr) {
            ScrollView->content = &content;
        }
        // The scroll position is a fraction of the content's height, so the height is set before
        // jumping to the top (1).
        content.Rect().sizeDelta.y = Content->PreferredHeight();
        if (ScrollView != nullptr) {
            ScrollView->StopMovement();
            ScrollView->SetVerticalNormalizedPosition(1.0f);
        }
    }
    GetNode().SetActive(true);
}

void PrivacyUI::ExitPrivacyUI() {
    sound->playMusic(2, 1.0f, false);
    GetNode().SetActive(false);
}
