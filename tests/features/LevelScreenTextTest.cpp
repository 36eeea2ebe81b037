// The level screen in every edition: no label of the shell runs out of its box.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "platform/GameClock.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/headless/SimDriver.h"
#include "progression/LanguageUISetting.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
void Send(SimDriver& driver, const std::string& line) {
    const std::string answer = driver.HandleLine(line);
    ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << line << " -> " << answer;
}

// Every shown label under `node` whose text is wider or taller than its box.
void Overflows(Node& node, std::vector<std::string>& found) {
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

TEST(LevelScreenText, EveryShellLabelFitsInEveryLanguage) {
    for (int edition = 0; edition <= 4; ++edition) {
        SCOPED_TRACE("edition " + std::to_string(edition));
        testing_support::TempFolder folder;
        HeadlessFrontEnd frontEnd;
        auto clock = std::make_shared<ManualClockSource>();
        GameClock::SetSource(clock);
        GameClock::Anchor();
        AppOptions options;
        options.dataDir = folder.Path();
        options.languageType = edition;
        options.seed = 1;
        options.seedGiven = true;
        GameApp app(options);
        SimDriver driver(app.GetLoop(), clock);
        AddGameOps(driver, app);
        app.BuildScene();
        Send(driver, R"({"op":"advance","seconds":9})");
        Send(driver, R"({"op":"start-level","level":2})");
        Send(driver, R"({"op":"advance","seconds":3})");
        // The notice and the settings panel with their longest texts.
        Send(driver, R"({"op":"tap","path":"InGameCanvas/UpPanel/SettingButton"})");
        Send(driver, R"({"op":"advance","seconds":1})");
        std::vector<std::string> found;
        for (const char* layer : {"/InGameCanvas/UpPanel", "/InGameCanvas/GamePanel/DownPanel", "/PanelCanvas"}) {
            if (Node* node = app.GetLoop().Root().Find(layer)) {
                Overflows(*node, found);
            }
        }
        EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
    }
}
} // namespace
