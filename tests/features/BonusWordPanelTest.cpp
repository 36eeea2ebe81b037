// The bonus-word panel through the level screen: its words, its meter, the
// bonus icon and the full-meter badge that open it, and collecting the reward.
#include "AssembledGame.h"

#include "board/WordGame.h"
#include "features/UIPanelCtrl.h"
#include "progression/CurrentGameData.h"

namespace {
using nlohmann::json;

TEST(BonusWordPanel, ListsTheLevelsWordsFillsTheMeterAndPaysWhenFull) {
    AssembledGame game(0);
    game.StartLevel(2);
    CurrentGameData& data = game.app->PlayerData();
    UIPanelCtrl& shell = *game.app->LevelScreen().uiPanelCtrl;
    // With 5, 8, 10, ... words a step (20, 25, 30, ... coins), four words found so far.
    data.SetBonusCount(4);
    for (const char* word : {"tree", "rose", "tree"}) {
        shell.UpdateUIAfterSolvedBonusWord(word);
    }
    shell.UpdateBonusWordButton();
    EXPECT_EQ(game.Shell()["bonusReady"], false);

    // The bonus icon opens the panel while the meter is short: the reminder, no collect button.
    game.Send(R"({"op":"tap","path":"InGameCanvas/GamePanel/ExtraWordsCount_Button"})");
    game.Send(R"({"op":"advance","seconds":0.5})"); // the panel has popped up
    json state = game.Send(R"({"op":"state"})")["state"];
    EXPECT_EQ(state["shell"]["panels"], json::array({"bonusWord"}));
    EXPECT_EQ(state["shell"]["bonusPanel"],
              (json{{"words", {"tree", "rose"}}, {"meter", 0.8f}, {"reward", "20"}, {"collect", false}}));
    // The click, then the panel's pop-up sound.
    EXPECT_EQ(state["sounds"], (json{{{"channel", "effect1"}, {"clip", 2}}, {{"channel", "effect1"}, {"clip", 22}}}));
    game.Send(R"({"op":"tap","path":"PanelCanvas/BonusWordPanel/Sheet/CloseButton"})");
    EXPECT_EQ(game.Shell()["panels"], json::array());

    // A fifth word fills the meter: the badge shows, opens the panel and hides.
    data.SetBonusCount(5);
    shell.UpdateBonusWordButton();
    EXPECT_EQ(game.Shell()["bonusReady"], true);
    game.Send(R"({"op":"tap","path":"InGameCanvas/GamePanel/ExtraWordsCount_Button/BonusWordButton"})");
    game.Send(R"({"op":"advance","seconds":0.5})");
    json shown = game.Shell();
    EXPECT_EQ(shown["bonusReady"], false);
    EXPECT_EQ(shown["bonusPanel"]["collect"], true);

    const int money = data.Money();
    game.Send(R"({"op":"tap","path":"PanelCanvas/BonusWordPanel/Sheet/CollectButton"})");
    EXPECT_EQ(data.Money(), money + 20);
    EXPECT_EQ(data.BonusCount(), 0);
    EXPECT_EQ(data.BonusWordUnlockLevel(), 1);
    shown = game.Shell();
    EXPECT_EQ(shown["coins"], std::to_string(money + 20));
    EXPECT_EQ(shown["bonusPanel"],
              (json{{"words", {"tree", "rose"}}, {"meter", 0.0f}, {"reward", "25"}, {"collect", false}}));

    // The next level starts with an empty list and the panel closed.
    game.Send(R"({"op":"start-level","level":3})");
    game.Send(R"({"op":"advance","seconds":3})");
    EXPECT_EQ(game.Shell()["panels"], json::array());
    game.Send(R"({"op":"tap","path":"InGameCanvas/GamePanel/ExtraWordsCount_Button"})");
    EXPECT_EQ(game.Shell()["bonusPanel"]["words"], json::array());
}
} // namespace
