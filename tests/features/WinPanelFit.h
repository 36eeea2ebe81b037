/*
 * Builds a whole game for each pair of screen and edition, plays it to a win through JSON commands
 * and compares the world rectangles of the panel's nodes. The checks are lambdas that share the
 * current game's loop, canvas and edition. They measure what is laid out at that moment, so the
 * game has to be advanced until the panel is up. Each game plays two levels in a row, the
 * chapter's end first, and its reward is claimed before the second level starts.
 */
#pragma once

// The win panel and the chapter-reward panel on a 9:16, a 9:19.5 and a 3:4
// screen, in English, German and the Bible edition, with the text metrics
// installed now: whole on the screen and under the top bar, clear of the Bible
// edition's verse line, every label in its box.
#include "features/LevelScreenTextFit.h"

#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "progression/CurrentGameData.h"

#include <functional>
#include <string>
#include <vector>

inline std::string DescribeRect(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// metrics is handed to every game built here. A failed ASSERT returns from this function, so the
// remaining levels, editions and screens are then not measured; a failed EXPECT lets them go on.
inline void ExpectWinPanelsFit(const std::function<void()>& metrics = {}) {
    using nlohmann::json;
    const struct { int width, height; } screens[] = {{1080, 1920}, {1080, 2340}, {1536, 2048}};
    for (const auto& screen : screens) {
        for (int edition : {0, 1, 4}) {
            SCOPED_TRACE("edition " + std::to_string(edition) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            AssembledGame game(edition, screen.width, screen.height, metrics);
            Loop& loop = game.app->GetLoop();
            // CanvasSize() takes no game, so it is asked only after the game with this screen has
            // been built.
            const Vector2 size = RectLayout::CanvasSize();
            const Rect canvas{0.0f, 0.0f, size.x, size.y};
            // A missing node is reported and yields an empty rectangle, so the other checks still
            // run. ASSERT cannot be used here, because it returns nothing and this lambda returns
            // a value.
            const auto at = [&loop](const std::string& path) {
                Node* node = loop.Find(path);
                EXPECT_NE(node, nullptr) << path;
                return node != nullptr ? RectLayout::WorldRect(*node) : Rect{};
            };
            const auto expectWhole = [&](const std::string& path) {
                const Rect r = at(path);
                // Cutting a rectangle to the canvas leaves it unchanged only if it lies wholly
                // inside. A part from x = -10 with width 100 would come back as x = 0 with width
                // 90.
                EXPECT_TRUE(canvas.Intersect(r) == r) << path << " " << DescribeRect(r) << " leaves the screen";
                // y grows upwards: Max().y is the part's top edge and the bar's y its bottom edge.
                EXPECT_LE(r.Max().y, at("InGameCanvas/UpPanel").y)
                    << path << " " << DescribeRect(r) << " under the top bar";
            };
            const auto expectLabelsFit = [&loop](const std::string& path) {
                std::vector<std::string> found;
                // A missing panel adds nothing to the list; expectWhole reports it through the
                // parts below that panel.
                if (Node* node = loop.Find(path)) {
                    Overflows(*node, found);
                }
                EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
            };
            // The pauses are part of the sequence: the level needs time to start before its words
            // are solved, and the panel time to appear before the state is read and anything is
            // measured.
            const auto win = [&game](int level) {
                game.Send(R"({"op":"start-level","level":)" + std::to_string(level) + "}");
                game.Send(R"({"op":"advance","seconds":3})");
                game.Send(R"({"op":"solve-word","all":true})");
                game.Send(R"({"op":"advance","seconds":6})");
                return game.Send(R"({"op":"state"})")["state"]["winPanel"];
            };
            game.Send(R"({"op":"advance","seconds":9})");

            const std::string verse = "InGameCanvas/GamePanel/VersedWord";
            const auto expectUnderTheVerse = [&](const std::string& path) {
                if (edition != 4) {
                    return;
                }
                const Rect line = at(verse);
                const Rect part = at(path);
                EXPECT_TRUE(canvas.Intersect(line) == line) << "the verse line is on the screen";
                // The top edge of the part may touch the bottom edge of the verse line but not
                // pass it.
                EXPECT_LE(part.Max().y, line.y)
                    << path << " " << DescribeRect(part) << " runs into the verse line " << DescribeRect(line);
            };

            // Levels 10 and 90 end a chapter: the reward panel. The Bible edition plays levels whose verses run
            // to four and five lines, the chapter's end first (the first reward panel of a run).
            const std::vector<int> levels = edition == 4 ? std::vector<int>{90, 92} : std::vector<int>{10, 23};
            for (int level : levels) {
                SCOPED_TRACE("level " + std::to_string(level));
                // Set before the level is won, so the player already counts as a cash player when
                // the panel opens.
                if (edition != 4) {
                    game.app->PlayerData().SetWindfallUser("1"); // shows the cash boxes
                }
                const json shown = win(level);
                if (level % 10 == 0) {
                    // The paths below belong to the reward panel, so measuring goes no further if
                    // the other panel came up.
                    ASSERT_EQ(shown["ending"], "chapterReward");
                    const std::string panel = "PanelCanvas/VideoPanel/Sheet/";
                    for (const char* part : {"Ribbon", "VideoAvailableClaim", "VideoAvailableDecline"}) {
                        expectWhole(panel + part);
                    }
                    expectWhole("PanelCanvas/VideoPanel/Sheet");
                    expectUnderTheVerse(panel + "Ribbon");
                    expectLabelsFit("PanelCanvas/VideoPanel");
                    // The claim and the five seconds after it come before the next level is
                    // started.
                    game.Send(R"({"op":"claim"})");
                    game.Send(R"({"op":"advance","seconds":5})");
                    continue;
                }
                ASSERT_EQ(shown["ending"], "next");
                const std::string panel = "PanelCanvas/WinPanel/";
                // A cash player's boxes keep clear of the chest, the bar, the words and the score.
                for (const char* box : {"CashBox0", "CashBox1", "CashBoxB0", "CashBoxB1"}) {
                    // Looked up without at(), because a box that is absent or hidden is allowed
                    // and must not count as a failure.
                    Node* node = loop.Find(panel + box);
                    if (node == nullptr || !node->ActiveInHierarchy()) {
                        continue;
                    }
                    expectWhole(panel + box);
                    for (const char* other : {"PercentageObject/BoxObject", "PercentageObject/Track", "WordsCard",
                                              "ScoreObjectAni", "beatenText", "PercentageObject/FlowerObject/StarLeft",
                                              "PercentageObject/FlowerObject/StarSmall"}) {
                        const Rect a = at(panel + box);
                        const Rect b = at(panel + other);
                        const Rect overlap = a.Intersect(b);
                        // Two rectangles overlap only if the shared part has both width and
                        // height. A box that ends at x = 300 beside one that starts there shares a
                        // width of 0 and passes.
                        EXPECT_TRUE(overlap.width <= 0.0f || overlap.height <= 0.0f)
                            << box << " " << DescribeRect(a) << " runs into " << other << " " << DescribeRect(b);
                    }
                }
                std::vector<std::string> parts{panel + "Ribbon", panel + "NextLevel"};
                // The button is measured in the Bible edition only, as at() would report a missing
                // node as a failure.
                if (edition == 4) {
                    parts.push_back(panel + "BibleButton");
                }
                for (const std::string& part : parts) {
                    expectWhole(part);
                }
                expectUnderTheVerse(panel + "Ribbon");
                expectLabelsFit("PanelCanvas/WinPanel");
            }
        }
    }
}
