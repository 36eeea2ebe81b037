#pragma once

// Lays out every label of the level screen, its panels opened one by one, in
// every edition on a 9:16, a 9:19.5 and a 3:4 screen, with the text metrics
// installed now, and fails on a label whose text runs out of its box.
#include "features/AssembledGame.h"

#include "board/WordGame.h"
#include "features/BonusWordPanel.h"
#include "features/UIPanelCtrl.h"
#include "features/VideoPanelUI.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "progression/LanguageUISetting.h"

#include <functional>
#include <string>
#include <vector>

// Every shown label under `node` whose text is wider or taller than its box.
inline void Overflows(Node& node, std::vector<std::string>& found) {
    if (!node.ActiveSelf()) {
        return;
    }
    if (const auto* text = node.GetComponent<Text>(); text != nullptr && !text->text.empty()) {
        const Vector2 box = RectLayout::Size(node);
        const bool wide = !text->wrap && text->PreferredWidth() > box.x + 1.0f;
        const bool tall = text->PreferredHeight() > box.y + 1.0f;
        // A text key on screen is a text the edition lacks or a label filled too early.
        if (LanguageUISetting::DisplayWord.Has(text->text)) {
            found.push_back(node.Path() + " shows the key \"" + text->text + "\"");
        }
        if (wide || tall) {
            found.push_back(node.Path() + " \"" + text->text + "\" " + std::to_string(text->PreferredWidth()) + "x" +
                            std::to_string(text->PreferredHeight()) + " in " + std::to_string(box.x) + "x" +
                            std::to_string(box.y));
        }
    }
    for (const auto& child : node.Children()) {
        Overflows(*child, found);
    }
}

// Every label of the level screen, its panels opened one by one, in every
// edition on a 9:16, a 9:19.5 and a 3:4 screen.
inline void ExpectEveryLabelFits(const std::function<void()>& metrics = {}) {
    const struct { int width, height; } screens[] = {{1080, 1920}, {1080, 2340}, {1536, 2048}};
    for (const auto& screen : screens) {
        for (int edition = 0; edition <= 4; ++edition) {
            SCOPED_TRACE("edition " + std::to_string(edition) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            AssembledGame game(edition, screen.width, screen.height, metrics);
            game.StartLevel(2);
            std::vector<std::string> found;
            const auto check = [&] {
                game.Send(R"({"op":"advance","seconds":1})");
                for (const char* layer : {"/InGameCanvas", "/PanelCanvas"}) {
                    if (Node* node = game.app->GetLoop().Root().Find(layer)) {
                        Overflows(*node, found);
                    }
                }
            };
            check();
            // The settings panel, the bonus-word panel, the coin reminder and the video offer with their texts.
            game.Send(R"({"op":"tap","path":"InGameCanvas/UpPanel/SettingButton"})");
            check();
            game.Send(R"({"op":"tap","path":"PanelCanvas/SettingPanelCtrl/SettingPanel/Sheet/CloseButton"})");
            UIPanelCtrl& shell = *game.app->LevelScreen().uiPanelCtrl;
            shell.UpdateBonusWordPanel();
            check();
            shell.bonusWordPanel->DisplayBonusWordPanel(false);
            shell.DisplayRemindBuyCoinPanel(true);
            check();
            shell.DisplayRemindBuyCoinPanel(false);
            // The win panel's chapter reward offer, where the scene has one.
            if (auto* offer = game.app->GetLoop().Root().GetComponentInChildren<VideoPanelUI>(true)) {
                offer->ShowVideoPanel();
                check();
            }
            EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
        }
    }
}
