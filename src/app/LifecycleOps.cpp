// Driver ops of a level's life: leaving to the map (going on from the win
// panel is in WinPanelOps.cpp), and the snapshot's keys for the screen, the level counters, the two
// progress saves and the covers and blockers.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/SaveCurrentLevelData.h"
#include "board/WordGame.h"
#include "features/UIPanelCtrl.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/UiRuntime.h"
#include "platform/Widgets.h"
#include "platform/headless/SimDriver.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LevelMap.h"

using nlohmann::json;

namespace {
bool Shown(const Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

std::string Screen(Loop& loop, const WordGame& game) {
    if (Shown(game.InGameCanvas)) {
        return game.uiPanelCtrl != nullptr && game.uiPanelCtrl->WinPanelShown() ? "win" : "level";
    }
    const LevelMap* map = loop.Root().GetComponentInChildren<LevelMap>(true);
    if (map != nullptr && Shown(map->LevelMapParent)) {
        return "map";
    }
    return "home";
}

json SaveText(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return nullptr;
    }
    return Files::ReadText(file).value_or("");
}
} // namespace

void AddLifecycleOps(SimDriver& driver, GameApp& app) {
    WordGame& game = app.LevelScreen();
    Loop& loop = app.GetLoop();

    // {"op":"leave"}: taps the level screen's back-to-map button, as a finger would (a blocker or
    // cover above it swallows the tap). Answers "left": whether the level was left.
    driver.AddOp("leave", [&game, &loop](const json&) {
        UiRuntime* runtime = UiRuntime::Current();
        if (runtime == nullptr || game.BackToMapButton == nullptr || !Shown(&game.BackToMapButton->GetNode())) {
            throw DriverError("no back-to-map button on the screen");
        }
        const int before = game.leaveCount;
        const Vector2 centre = RectLayout::WorldPosition(game.BackToMapButton->GetNode());
        runtime->QueuePointer(UiRuntime::PointerPhase::Down, 0, centre);
        loop.AdvanceFrames(1);
        runtime->QueuePointer(UiRuntime::PointerPhase::Up, 0, centre);
        loop.AdvanceFrames(1);
        return json{{"left", game.leaveCount != before}};
    });

    driver.AddStateKey("screen", [&loop, &game] { return Screen(loop, game); });
    driver.AddStateKey("level", [&game] { return game.gameManager->currentLevel; });
    driver.AddStateKey("unlockLevel", [&game] { return game.playerData->UnlockLevel(); });
    driver.AddStateKey("newLevel", [] { return WordGame::newLevel; });
    driver.AddStateKey("money", [&game] { return game.playerData->Money(); });
    driver.AddStateKey("saves", [] {
        return json{{SaveCurrentLevelData::UnlockSaveName, SaveText(SaveCurrentLevelData::UnlockSaveFile())},
                    {SaveCurrentLevelData::PreSaveName, SaveText(SaveCurrentLevelData::PreGameSaveFile())}};
    });
    driver.AddStateKey("covers", [&game] {
        return json{{"cloud", Shown(game.CloudProcess)},
                    {"blockPanel", Shown(game.BlockPanel)},
                    {"endGameBlockPanel", Shown(game.EndGameBlockPanel)},
                    {"oneTimeOffer", Shown(game.OneTimeOfferPanelObject)}};
    });
}
