// The level screen and the map fill a 9:16, a 9:19.5 and a 3:4 screen: the
// bars span it at its edges, and the found words, the word bubble, the board
// and the buttons neither leave the screen nor run into each other.
#include "AssembledGame.h"

#include "board/ThemeWordUI.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "features/UIPanelCtrl.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "progression/CurrentGameData.h"

#include <string>

namespace {
using nlohmann::json;

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

struct Screen {
    AssembledGame& game;
    Rect canvas;

    Rect At(const std::string& path) {
        Node* node = game.app->GetLoop().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? RectLayout::WorldRect(*node) : Rect{};
    }
    void ExpectInside(const std::string& path) {
        const Rect r = At(path);
        EXPECT_TRUE(canvas.Intersect(r) == r) << path << " " << Describe(r) << " leaves " << Describe(canvas);
    }
    // Apart, but for `slack` units (a bar's soft shadow).
    void ExpectApart(const std::string& a, const std::string& b, float slack = 0.0f) {
        const Rect overlap = At(a).Intersect(At(b));
        EXPECT_TRUE(overlap.width <= slack || overlap.height <= slack)
            << a << " " << Describe(At(a)) << " runs into " << b << " " << Describe(At(b));
    }
    // What the found words cover: their chips, or the verse line.
    Rect Found(const std::string& path, bool chips) {
        Node* node = game.app->GetLoop().Find(path);
        if (node == nullptr || !chips) {
            return At(path);
        }
        Rect all;
        for (const auto& chip : node->Children()) {
            const Rect r = RectLayout::WorldRect(*chip);
            all = all.Empty() ? r
                              : Rect::FromMinMax({std::min(all.x, r.x), std::min(all.y, r.y)},
                                                 {std::max(all.Max().x, r.Max().x), std::max(all.Max().y, r.Max().y)});
        }
        return all;
    }
    // Every tile on the board, as one rectangle.
    Rect Board() {
        Rect board;
        bool any = false;
        for (TileCtrl* tile : game.app->GetLoop().Root().GetComponentsInChildren<TileCtrl>(false)) {
            const Rect r = RectLayout::WorldRect(tile->GetNode());
            board = any ? Rect::FromMinMax({std::min(board.x, r.x), std::min(board.y, r.y)},
                                           {std::max(board.Max().x, r.Max().x), std::max(board.Max().y, r.Max().y)})
                        : r;
            any = true;
        }
        EXPECT_TRUE(any) << "no tiles on the board";
        return board;
    }
};

struct ScreenShape {
    int width, height;
    Vector2 canvas;
};
constexpr ScreenShape kScreens[] = {{1080, 1920, {1080, 1920}}, {1080, 2340, {1080, 2340}}, {1536, 2048, {1440, 1920}}};

TEST(LevelScreenLayout, FillsEveryScreenShapeWithNothingCutOrOverlapping) {
    const auto& screens = kScreens;
    const std::string panel = "InGameCanvas/GamePanel/";
    const std::string buttons = panel + "DownPanel/HintButtons/";
    for (const auto& size : screens) {
        for (int edition : {0, 4}) {
            SCOPED_TRACE("edition " + std::to_string(edition) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            AssembledGame game(edition, size.width, size.height);
            game.StartLevel(2);
            const json display = game.Send(R"({"op":"state"})")["state"]["display"];
            EXPECT_EQ(display["canvas"], json::array({size.canvas.x, size.canvas.y}));
            UIPanelCtrl& shell = *game.app->LevelScreen().uiPanelCtrl;
            for (const char* word : {"BLACK", "BROWN"}) {
                shell.UpdateUIAfterSolvedWord(word);
            }
            shell.FinishVerseOpening();
            shell.WindfallButton->SetActive(true); // where it stands for a cash user
            game.Send(R"({"op":"advance","seconds":1})");
            Screen screen{game, {0.0f, 0.0f, size.canvas.x, size.canvas.y}};

            // The bars span the screen at its top and bottom edges.
            const Rect top = screen.At("InGameCanvas/UpPanel");
            const Rect bottom = screen.At(panel + "DownPanel");
            EXPECT_EQ(top, (Rect{0.0f, size.canvas.y - top.height, size.canvas.x, top.height}));
            EXPECT_EQ(bottom, (Rect{0.0f, 0.0f, size.canvas.x, bottom.height}));
            for (const char* part : {"SettingButton", "LevelText", "MoneyObject"}) {
                screen.ExpectInside(std::string("InGameCanvas/UpPanel/") + part);
            }

            // From the top down: the bar, the found words (or the verse line), the board, the bar. The word
            // bubble shows while a word is swiped, over the found words (or the verse line) above the board.
            const std::string found = panel + (edition == 4 ? "VersedWord" : "SolvedWordList");
            const Rect words = screen.Found(found, edition != 4);
            EXPECT_FALSE(words.Empty()) << found;
            EXPECT_LE(words.Max().y, top.y) << Describe(words) << " under the top bar";
            const Rect board = screen.Board();
            EXPECT_TRUE(screen.canvas.Intersect(board) == board) << Describe(board);
            EXPECT_LE(board.Max().y, words.y) << Describe(board) << " under the found words " << Describe(words);
            EXPECT_LE(board.Max().y, screen.At(panel + "CurrentWord").y) << Describe(board);
            screen.ExpectApart("InGameCanvas/UpPanel", panel + "CurrentWord", 10.0f);
            EXPECT_GE(board.y, bottom.Max().y - 80.0f) << "the board stands on its floor above the bar";

            // The bottom bar's buttons: on the screen and clear of each other.
            const std::string parts[] = {panel + "ExtraWordsCount_Button", panel + "DownPanel/WindfallButton",
                                         buttons + "TipsButton", buttons + "ShuffleButton"};
            for (const std::string& a : parts) {
                screen.ExpectInside(a);
                for (const std::string& b : parts) {
                    if (a < b) {
                        screen.ExpectApart(a, b);
                    }
                }
            }

            // The panels on the layer above stay whole on the screen.
            game.Send(R"({"op":"tap","path":"InGameCanvas/UpPanel/SettingButton"})");
            game.Send(R"({"op":"advance","seconds":1})");
            screen.ExpectInside("PanelCanvas/SettingPanelCtrl/SettingPanel/Sheet");
        }
    }
}
// Nothing that is not modal covers a tile: the theme caption with its count (in view for the whole
// level, whole on the screen, its text within its plate), the found words once every word shows, the
// word bubble, the notice, the verse line and the prop hint's panel. A tall board of nine rows in
// English, German and the Bible edition, at every shape.
TEST(LevelScreenLayout, NoCaptionOrBannerCoversATile) {
    const std::string panel = "InGameCanvas/GamePanel/";
    for (const auto& size : kScreens) {
        for (int edition : {0, 1, 4}) {
            SCOPED_TRACE("edition " + std::to_string(edition) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            AssembledGame game(edition, size.width, size.height);
            game.Send(R"({"op":"advance","seconds":9})");
            game.Send(R"({"op":"store","set":{"propHintNewGuide":1}})");
            game.Send(R"({"op":"start-level","level":107})");
            game.Send(R"({"op":"advance","seconds":3})");
            WordGame& level = game.app->LevelScreen();
            UIPanelCtrl& shell = *level.uiPanelCtrl;
            Screen screen{game, {0.0f, 0.0f, size.canvas.x, size.canvas.y}};
            const std::string caption = panel + "ThemeWordShow";
            const Rect captionRect = screen.At(caption);
            screen.ExpectInside(caption);
            EXPECT_LE(captionRect.Max().y, screen.At("InGameCanvas/UpPanel").y) << "under the top bar";
            const Text& theme = *shell.themeWordUI->ThemeText;
            EXPECT_FALSE(theme.text.empty());
            EXPECT_LE(theme.PreferredWidth(), RectLayout::Size(theme.GetNode()).x + 0.5f) << theme.text;

            // Every word as a chip, the verse line open, the prop hint's panel shown.
            for (const ThemeWordObject& word : CurrentGameData::gameData.themeWordList) {
                shell.UpdateUIAfterSolvedWord(word.word);
            }
            shell.FinishVerseOpening();
            game.Send(R"({"op":"tap","path":"InGameCanvas/GamePanel/DownPanel/HintButtons/PropHintButton"})");
            game.Send(R"({"op":"advance","seconds":1})");
            const Rect words = screen.Found(panel + (edition == 4 ? "VersedWord" : "SolvedWordList"), edition != 4);
            std::vector<std::pair<std::string, Rect>> above = {{caption, screen.At(caption)},
                                                               {"found words", words},
                                                               {"notice", screen.At(panel + "NotifObject")},
                                                               {"prop hint", screen.At(panel + "PropHintPanel")},
                                                               {"word bubble", screen.At(panel + "CurrentWord")},
                                                               {"combo", screen.At(panel + "Combo")}};
            int tiles = 0;
            for (TileCtrl* tile : game.app->GetLoop().Root().GetComponentsInChildren<TileCtrl>(false)) {
                const Rect r = RectLayout::WorldRect(tile->GetNode());
                ++tiles;
                for (const auto& [name, rect] : above) {
                    const Rect overlap = rect.Intersect(r);
                    EXPECT_TRUE(overlap.width <= 0.0f || overlap.height <= 0.0f)
                        << name << " " << Describe(rect) << " covers the tile " << tile->letter << " " << Describe(r);
                }
            }
            EXPECT_GT(tiles, 20) << "a tall board";
            EXPECT_TRUE(game.app->GetLoop().Find(caption)->ActiveInHierarchy()) << "the caption stays";
        }
    }
}

TEST(MapScreenLayout, TheBarsSpanEveryScreenShapeWithTheirButtonsApart) {
    for (const auto& size : kScreens) {
        for (int edition : {0, 4}) {
            SCOPED_TRACE("edition " + std::to_string(edition) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            AssembledGame game(edition, size.width, size.height);
            game.Send(R"({"op":"advance","seconds":9})");
            game.Send(R"({"op":"tap","path":"HomeCanvas/HomePage/PlayButton"})");
            game.Send(R"({"op":"advance","seconds":2})");
            Screen screen{game, {0.0f, 0.0f, size.canvas.x, size.canvas.y}};
            const std::string map = "MapCanvas/LevelMap/";
            const Rect top = screen.At(map + "TopBar");
            const Rect bottom = screen.At(map + "LevelButtons");
            EXPECT_EQ(top, (Rect{0.0f, size.canvas.y - top.height, size.canvas.x, top.height}));
            EXPECT_EQ(bottom, (Rect{0.0f, 0.0f, size.canvas.x, bottom.height}));
            // Back | chapter title | coins | settings, left to right on the top bar.
            const std::string row[] = {map + "Back", map + "TopBar/ChapterNumber", map + "TopBar/Coins",
                                       map + "Setting"};
            for (std::size_t i = 0; i < std::size(row); ++i) {
                screen.ExpectInside(row[i]);
                if (i > 0) {
                    EXPECT_LE(screen.At(row[i - 1]).Max().x, screen.At(row[i]).x) << row[i - 1] << " | " << row[i];
                }
            }
            for (const char* button : {"DailyGiftButton", "QuestButton", "MapButton"}) {
                screen.ExpectInside(map + "LevelButtons/" + button);
            }
            screen.ExpectApart(map + "LevelButtons/DailyGiftButton", map + "LevelButtons/QuestButton");
            screen.ExpectApart(map + "LevelButtons/QuestButton", map + "LevelButtons/MapButton");
        }
    }
}
} // namespace
