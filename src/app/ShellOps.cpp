// The level screen's shell in the driver's snapshot: what a player sees
// around the board.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/BorderEffectCtrl.h"
#include "board/ButtonCtrl.h"
#include "board/ComboCtrl.h"
#include "board/SolveWordUI.h"
#include "board/SolvedWordFlowLayout.h"
#include "board/ThemeWordUI.h"
#include "board/VerseLayoutGroup.h"
#include "board/WordGame.h"
#include "features/BonusWordPanel.h"
#include "features/SettingInitialization.h"
#include "features/UIPanelCtrl.h"
#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "platform/headless/SimDriver.h"

#include <cmath>

using nlohmann::json;

namespace {
// Null counts as hidden, so callers can pass optional widgets without a check of their own.
bool Shown(const Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

// A hidden or absent label gives null, which keeps it apart from a label that is shown with an
// empty text.
json TextOrNull(const Text* text) {
    if (text == nullptr || !Shown(&text->GetNode())) {
        return nullptr;
    }
    return text->text;
}

// A null button gives a null entry rather than none, so the positions in "hintButtons" stay those
// of ButtonList.
json HintButton(const ButtonCtrl* button) {
    if (button == nullptr) {
        return nullptr;
    }
    // The first badge found shown wins, in the order count, price, free: with both the count and
    // the price visible, the count alone is reported. With none visible the badge stays null.
    json badge = nullptr;
    if (Shown(button->CountImage)) {
        badge = json{{"count", button->CountText != nullptr ? button->CountText->text : ""}};
    } else if (Shown(button->FixPriceImage)) {
        badge = json{{"price", button->PriceText != nullptr ? button->PriceText->text : ""}};
    } else if (Shown(button->FreeImage)) {
        badge = json{{"free", button->FreeText != nullptr ? button->FreeText->text : ""}};
    }
    // A node without a Button component is reported as not interactable.
    const auto* pressable = button->GetNode().GetComponent<Button>();
    return json{{"shown", Shown(&button->GetNode())},
                {"picture", button->Picture != nullptr ? button->Picture->sprite : ""},
                {"badge", badge},
                {"interactable", pressable != nullptr && pressable->Interactable()},
                {"effect", Shown(button->ButtonEffect)}};
}

// A verse token's look: "found" (green), "blank" (a box, the word hidden) or "plain".
std::string Look(const SolveWordUI& token) {
    // The box is tested before the colour, so a token whose image is enabled is "blank" even if
    // its word already has the found colour.
    if (token.m_Image != nullptr && token.m_Image->Enabled()) {
        return "blank";
    }
    if (token.Word != nullptr && token.Word->color == SolveWordUI::kFoundColor) {
        return "found";
    }
    return "plain";
}

// A missing or hidden line gives an empty array, not null, so readers can loop over "verse"
// without a check.
json Verse(const VerseLayoutGroup* line) {
    json tokens = json::array();
    if (line == nullptr || !Shown(&line->GetNode())) {
        return tokens;
    }
    for (const Node* token : line->VerseWordList) {
        // The line itself is known to be active by now, so the token's own switch is what is
        // tested here.
        if (!token->ActiveSelf()) {
            continue;
        }
        const auto* word = token->GetComponent<SolveWordUI>();
        // A token without a SolveWordUI still gets an entry, with empty texts and the look
        // "plain", so the count of tokens matches the active nodes.
        tokens.push_back({{"text", word != nullptr && word->Word != nullptr ? word->Word->text : ""},
                          {"seen", word != nullptr ? word->Seen() : ""},
                          {"look", word != nullptr ? Look(*word) : "plain"}});
    }
    return tokens;
}

// How strongly the border glows now, 0 to 1 in hundredths.
double BorderGlow(const BorderEffectCtrl* border) {
    // An alpha of 0.456 becomes 45.6, rounds to 46 and gives 0.46. Dividing by 100.0 makes the
    // result a double, which prints as 0.46 without the long tail of a widened float. No border or
    // no group reads as 0.
    const auto* group = border != nullptr ? border->GetNode().GetComponent<CanvasGroup>() : nullptr;
    return group != nullptr ? std::round(group->alpha * 100.0f) / 100.0 : 0.0;
}

// Builds the whole "shell" value afresh from the live widgets. It is null while there is no panel
// controller or the in-game canvas is inactive, so the code below can rely on both.
json Shell(WordGame& game) {
    UIPanelCtrl* shell = game.uiPanelCtrl;
    if (shell == nullptr || game.InGameCanvas == nullptr || !game.InGameCanvas->ActiveInHierarchy()) {
        return nullptr;
    }
    json buttons = json::array();
    for (const ButtonCtrl* button : shell->ButtonList) {
        buttons.push_back(HintButton(button));
    }
    json found = json::array();
    if (shell->SolvedWord != nullptr) {
        for (const Node* item : shell->SolvedWord->SolvedWordList) {
            // Hidden items are skipped, so an index in "foundWords" need not match one in
            // SolvedWordList.
            if (Shown(item)) {
                const auto* text = item->GetComponentInChildren<Text>(true);
                found.push_back(text != nullptr ? text->text : "");
            }
        }
    }
    // The child at index i stands for a combo of i + 2, and a later shown child overwrites an
    // earlier one. With indexes 0 and 2 shown the result is 4; with none shown it stays null.
    json combo = nullptr;
    if (game.comboCtrl != nullptr) {
        const auto& children = game.comboCtrl->comboChildren;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (Shown(children[i])) {
                combo = static_cast<int>(i) + 2;
            }
        }
    }
    json panels = json::array();
    auto* settings = game.GetNode().GetComponentInParent<SettingInitialization>();
    // The settings component is looked for among the game node's parents first, then from the root
    // of the scene.
    if (settings == nullptr) {
        settings = Loop::Current().Root().GetComponentInChildren<SettingInitialization>(true);
    }
    if (settings != nullptr && Shown(settings->panel)) {
        panels.push_back("settings");
    }
    if (Shown(shell->RemindBuyCoinPanel)) {
        panels.push_back("remindBuyCoin");
    }
    // Filled in the same branch that adds "bonusWord" to the panels, so the two agree: the details
    // are null exactly when the name is absent.
    json bonusPanel = nullptr;
    if (const BonusWordPanel* bonus = shell->bonusWordPanel; bonus != nullptr && Shown(&bonus->GetNode())) {
        panels.push_back("bonusWord");
        bonusPanel = {{"words", bonus->BonusWordList},
                      {"meter", bonus->BarImage != nullptr ? bonus->BarImage->fillAmount : 0.0f},
                      {"reward", TextOrNull(bonus->CountText)},
                      {"collect", Shown(bonus->CollectButton)}};
    }
    json background = nullptr;
    // Null means there is no background object; an empty text means the object is there but no
    // image was found in it.
    if (shell->background != nullptr) {
        const auto* image = shell->background->GetComponentInChildren<Image>(true);
        background = image != nullptr ? image->sprite : "";
    }
    // The theme caption needs the theme node to be shown, while the word count depends on its own
    // label, so one can be null while the other has a text.
    const auto* theme = shell->themeWordUI;
    // The json(nullptr) in the conditionals gives both branches the same type. The arrays are
    // moved out, so they must not be read after this point.
    return json{
        {"caption", TextOrNull(shell->LevelText)},
        {"coins", TextOrNull(shell->MoneyText)},
        {"hintButtons", std::move(buttons)},
        {"bonusReady", Shown(shell->BonusWordButton)},
        {"bonusPanel", std::move(bonusPanel)},
        {"cashButton", Shown(shell->WindfallButton)},
        {"foundWords", std::move(found)},
        {"verse", Verse(shell->VersedWord)},
        {"verseReference", shell->VersedWord != nullptr && Shown(&shell->VersedWord->GetNode())
                               ? TextOrNull(shell->VersedWord->ReferenceText)
                               : json(nullptr)},
        {"notice", Shown(shell->NotifObject) ? TextOrNull(shell->NotifText) : json(nullptr)},
        {"themeCaption", theme != nullptr && Shown(&theme->GetNode()) ? TextOrNull(theme->ThemeText) : json(nullptr)},
        {"wordCount", theme != nullptr ? TextOrNull(theme->WordCountText) : json(nullptr)},
        {"combo", combo},
        {"border", shell->borderEffectCtrl != nullptr ? shell->borderEffectCtrl->Screen() : 0},
        {"borderGlow", BorderGlow(shell->borderEffectCtrl)},
        {"background", background},
        {"panels", std::move(panels)}};
}
} // namespace

// The level screen is fetched once, at registration, and the callback keeps a reference to it. It
// must therefore exist by now and outlive the driver's use of the key.
void AddShellOps(SimDriver& driver, GameApp& app) {
    WordGame& game = app.LevelScreen();
    driver.AddStateKey("shell", [&game] { return Shell(game); });
}
