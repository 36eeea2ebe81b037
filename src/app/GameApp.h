#pragma once

#include "app/AppOptions.h"
#include "platform/Loop.h"
#include "platform/SettingsStore.h"

#include <memory>

class WordGame;
class CurrentGameData;

// One running game, whichever front end shows it: the folders, the settings
// store, the clock, the randomness and the scene. The app flushes the store
// whenever it is paused and when it quits.
class GameApp {
public:
    explicit GameApp(const AppOptions& options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    Loop& GetLoop() { return *loop_; }
    SettingsStore& Store() { return *store_; }
    const AppOptions& Options() const { return options_; }
    // The level controller of the level screen.
    WordGame& LevelScreen() { return *levelScreen_; }
    CurrentGameData& PlayerData() { return *playerData_; }
    // The screens the options ask for: the interface demo, or the game from its home screen.
    void BuildScene();

private:
    AppOptions options_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<Loop> loop_;
    WordGame* levelScreen_ = nullptr;
    CurrentGameData* playerData_ = nullptr;
};
