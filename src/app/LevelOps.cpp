// Driver ops of the level screen: start a level, swipe between board cells,
// and the board's keys of the snapshot.
#include "app/SimOps.h"

#include "app/GameApp.h"
#include "board/GridBuilder.h"
#include "board/SolvedWordFlowLayout.h"
#include "board/TileCtrl.h"
#include "board/VerseLayoutGroup.h"
#include "board/WordBubbleShake.h"
#include "board/WordGame.h"
#include "level/WordText.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/UiRuntime.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/HomeScreen.h"
#include "progression/LanguageUISetting.h"
#include "progression/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

using nlohmann::json;

namespace {
// Frames the finger spends on each cell of a swipe: enough for two fixed steps,
// so the thumb has moved and its areas have stretched before the next cell.
constexpr int kFramesPerCell = 4;

int WholeNumber(const json& request, const char* name, int low, int high) {
    const double value = SimDriver::NumberField(request, name);
    if (value != std::floor(value) || value < low || value > high) {
        throw DriverError(std::string("\"") + name + "\" must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high));
    }
    return static_cast<int>(value);
}

Vector2Int Cell(const json& request, const char* name) {
    auto found = request.find(name);
    if (found == request.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number_integer() ||
        !(*found)[1].is_number_integer()) {
        throw DriverError(std::string("\"") + name + "\" must be [column,row] (whole numbers)");
    }
    return {(*found)[0].get<int>(), (*found)[1].get<int>()};
}

bool Shown(const Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

bool BoardMoving(const WordGame& game) {
    if (Shown(game.BlockPanel) || Shown(game.CloudProcess) || Shown(game.EndGameBlockPanel)) {
        return true;
    }
    if (game.grid->collapsePending && !game.LevelEnded()) {
        return true;
    }
    for (const auto& stack : game.grid->tileList) {
        for (const TileCtrl* tile : stack) {
            if (!tile->AtRest() || tile->removed) {
                return true;
            }
        }
    }
    return false;
}

// The lowest edge of what the player sees above the board: found words, the open verse line, the prop-hint panel.
float LowestAbove(const GridBuilder& grid) {
    float lowest = RectLayout::CanvasSize().y;
    const auto take = [&lowest](const Node* node) {
        const Rect rect = RectLayout::WorldRect(*node);
        if (Shown(node) && RectLayout::CanvasRect().Contains(rect.Center())) {
            lowest = std::min(lowest, rect.y);
        }
    };
    if (grid.solvedWordLayout != nullptr) {
        for (const Node* item : grid.solvedWordLayout->SolvedWordList) {
            take(item);
        }
    }
    if (grid.verseLayout != nullptr) {
        take(&grid.verseLayout->GetNode());
    }
    if (grid.PropHintPanel != nullptr) {
        take(grid.PropHintPanel);
    }
    return lowest;
}

// Cells of the tiles at rest that a player would see out of place: beyond the screen's sides, not standing on
// the floor or straight on the tile below, or reaching into what stands above the board.
json Misplaced(const GridBuilder& grid) {
    const Node* floor = grid.GetNode().FindChild("Floor");
    const float floorTop = floor != nullptr ? RectLayout::WorldRect(*floor).Max().y : 0.0f;
    const float roof = LowestAbove(grid);
    const float width = RectLayout::CanvasSize().x;
    constexpr float kSlack = 1.0f;
    json cells = json::array();
    for (const auto& stack : grid.tileList) {
        float below = floorTop;
        float left = stack.empty() ? 0.0f : RectLayout::WorldRect(stack.front()->GetNode()).x;
        for (const TileCtrl* tile : stack) {
            if (!tile->AtRest() || tile->removed) {
                continue;
            }
            const Rect rect = RectLayout::WorldRect(tile->GetNode());
            if (rect.x < -kSlack || rect.Max().x > width + kSlack || std::abs(rect.y - below) > kSlack ||
                std::abs(rect.x - left) > kSlack || rect.Max().y > roof + kSlack) {
                cells.push_back({tile->posIndex.x, tile->posIndex.y});
            }
            below = rect.Max().y;
        }
    }
    return cells;
}

// The centre of a board cell on the canvas (cells above a column's top included).
Vector2 CellCentre(const GridBuilder& grid, Vector2Int cell) {
    int first = 0;
    for (const auto& stack : grid.tileList) {
        if (!stack.empty()) {
            first = stack.front()->resizeStart;
            break;
        }
    }
    const float x = grid.tileSize * 0.5f + grid.offsetX - grid.ScreenWidth * 0.5f +
                    grid.tileSize * static_cast<float>(cell.x - first);
    const float y = grid.tileSize * static_cast<float>(cell.y) + grid.offsetY - grid.ScreenHeight * 0.5f;
    return RectLayout::LocalToWorldPoint(*grid.LetterPanel, {x, y});
}

void Clamp(Vector2& point) {
    const Vector2 canvas = RectLayout::CanvasSize();
    point.x = std::clamp(point.x, 0.0f, canvas.x);
    point.y = std::clamp(point.y, 0.0f, canvas.y);
}

json Upper(const std::vector<std::string>& words) {
    json list = json::array();
    for (const std::string& word : words) {
        list.push_back(WordText::ToUpper(word));
    }
    return list;
}
} // namespace

namespace {
// The texts are set up on the first frame; a level opened before it needs them now.
void SetUpTexts(GameApp& app) {
    if (auto* texts = app.GetLoop().Root().GetComponentInChildren<LanguageUISetting>(true)) {
        texts->EnsureSetUp();
    }
}

// Enters a level as a tap on its map button does (the map's "NowLevel" follows it), without the
// energy flight, so the level has started when this returns.
void EnterAsFromMap(GameApp& app, int level) {
    SetUpTexts(app);
    if (auto* map = app.GetLoop().Root().GetComponentInChildren<LevelMap>(true)) {
        map->SelectLevel(level);
    } else {
        app.Manager().currentLevel = level;
        app.LevelScreen().InitGame(level);
    }
}
} // namespace

void OpenLevel(GameApp& app, int level) {
    WordGame& game = app.LevelScreen();
    CurrentGameData& data = *game.playerData;
    if (level > data.UnlockLevel()) {
        data.SetUnlockLevel(level);
    }
    // A direct way in: the home screen and the map make way for the level screen.
    for (const char* screen : {"/HomeCanvas", "/MapCanvas"}) {
        if (Node* node = app.GetLoop().Find(screen)) {
            node->SetActive(false);
        }
    }
    EnterAsFromMap(app, level);
}

void AddLevelOps(SimDriver& driver, GameApp& app) {
    WordGame& game = app.LevelScreen();
    auto notices = std::make_shared<std::vector<std::string>>();
    auto achievements = std::make_shared<std::vector<std::string>>();
    game.Own(WordGame::UINotifEvent.Subscribe([notices](const std::string& text) { notices->push_back(text); }));
    game.Own(game.playerData->AchievementReported.Subscribe(
        [achievements](const std::string& id) { achievements->push_back(id); }));

    // {"op":"start-level","level":N}: enters level N as a tap on the map does (it becomes "NowLevel"), through
    // the map's level-selection event, without spending energy. A
    // level beyond the unlocked one is unlocked first, so it plays as the newest; with "unlock":false it is
    // not, and the unlocked level starts instead. The tiles drop in over the next two seconds; "board"."moving"
    // tells when they rest.
    driver.AddOp("start-level", [&game, &app](const json& request) {
        const int level = WholeNumber(request, "level", 1, 100000);
        CurrentGameData& data = *game.playerData;
        if (request.value("unlock", true) && level > data.UnlockLevel()) {
            data.SetUnlockLevel(level);
        }
        // The map raises the selection; the level screen takes the home screen's place when it starts.
        EnterAsFromMap(app, level);
        json words = json::array();
        for (const ThemeWordObject& word : game.session.record.themeWordList) {
            words.push_back(word.word);
        }
        return json{{"level", game.gameManager->currentLevel}, {"words", std::move(words)}};
    });

    // {"op":"swipe","from":[c,r],"to":[c,r]}: down on the first cell, through the cells between, up on the last.
    driver.AddOp("swipe", [&game, &app](const json& request) {
        UiRuntime* runtime = UiRuntime::Current();
        if (runtime == nullptr || game.grid == nullptr || game.grid->LetterPanel == nullptr) {
            throw DriverError("no level screen");
        }
        const Vector2Int from = Cell(request, "from");
        const Vector2Int to = Cell(request, "to");
        const int columns = static_cast<int>(game.grid->tileList.size());
        const auto onBoard = [&](Vector2Int cell) {
            return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < 64;
        };
        if (!onBoard(from) || !onBoard(to)) {
            throw DriverError("cells must lie on the board (" + std::to_string(columns) + " columns)");
        }
        Loop& loop = app.GetLoop();
        game.lastVerdict = WordGame::Verdict::None;
        game.lastJudgedText.clear();
        Vector2 point = CellCentre(*game.grid, from);
        Clamp(point);
        runtime->QueuePointer(UiRuntime::PointerPhase::Down, 0, point);
        loop.AdvanceFrames(kFramesPerCell);
        const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            point = Vector2::Lerp(CellCentre(*game.grid, from), CellCentre(*game.grid, to), t);
            Clamp(point);
            runtime->QueuePointer(UiRuntime::PointerPhase::Move, 0, point);
            loop.AdvanceFrames(kFramesPerCell);
        }
        const auto hold = request.find("hold");
        if (hold != request.end() && hold->is_boolean() && hold->get<bool>()) {
            // The finger stays down: what is selected so far.
            std::string selected;
            for (const TileCtrl* tile : game.selectedTiles) {
                selected += tile->letter;
            }
            return json{{"text", selected}, {"verdict", "held"}};
        }
        runtime->QueuePointer(UiRuntime::PointerPhase::Up, 0, point);
        loop.AdvanceFrames(1);
        return json{{"text", game.lastJudgedText}, {"verdict", WordGame::VerdictName(game.lastVerdict)}};
    });

    driver.AddStateKey("board", [&game] {
        json columns = json::array();
        for (const auto& stack : game.grid->tileList) {
            json column = json::array();
            for (const TileCtrl* tile : stack) {
                column.push_back(tile->questionMark ? std::string("?") : tile->letter);
            }
            columns.push_back(std::move(column));
        }
        return json{{"columns", std::move(columns)},      {"moving", BoardMoving(game)},
                    {"misplaced", Misplaced(*game.grid)}, {"level", game.gameManager->currentLevel},
                    {"tileSize", game.grid->tileSize},    {"won", game.LevelEnded()}};
    });
    driver.AddStateKey("tiles", [&game] {
        json tiles = json::array();
        for (const auto& stack : game.grid->tileList) {
            for (const TileCtrl* tile : stack) {
                tiles.push_back({{"column", tile->posIndex.x},
                                 {"row", tile->posIndex.y},
                                 {"golden", tile->hasCoin},
                                 // The letter as the tile shows it (ß as ẞ); "board" keeps the stored letters.
                                 {"face", tile->LetterText != nullptr ? tile->LetterText->text : std::string()},
                                 {"hidden", tile->questionMark},
                                 {"hinted", tile->HintSelected},
                                 {"selected", tile->selected}});
            }
        }
        return tiles;
    });
    driver.AddStateKey("bubble", [&game] {
        const bool shown = Shown(game.currentWordObject);
        return json{{"text", shown && game.currentWordText != nullptr ? game.currentWordText->text : std::string()},
                    {"shown", shown},
                    {"shaking", game.wordBubbleShake != nullptr && game.wordBubbleShake->starShake}};
    });
    driver.AddStateKey("combo", [&game] { return game.comboCount; });
    driver.AddStateKey("remainingWords", [&game] { return Upper(game.session.RemainingWords()); });
    driver.AddStateKey("foundWords", [&game] { return Upper(game.session.foundWords); });
    driver.AddStateKey("foundBonusWords", [&game] { return Upper(game.session.foundBonusWords); });
    driver.AddStateKey("notices", [notices] {
        json list = *notices;
        notices->clear();
        return list;
    });
    driver.AddStateKey("achievements", [achievements] {
        json list = *achievements;
        achievements->clear();
        return list;
    });
}
