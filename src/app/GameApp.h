#pragma once

#include "app/AppOptions.h"
#include "platform/Loop.h"
#include "platform/SettingsStore.h"
#include "store/SubsManager.h"

#include <memory>
#include <optional>

class CompanySDK;
class GameManager;
namespace CommonCode {
class AdsManager;
}
class CurrentGameData;
class HomeScreen;
class Sound;
class WordGame;

// One running game, whichever front end shows it: the folders, the settings
// store, the clock, the randomness and the scene. The app flushes the store
// whenever it is paused and when it quits.
class GameApp {
public:
    // When the start's work that the first screen does not need runs: at once
    // (the driver, tests, tools), or once the window's first frame is up.
    enum class StartWork { Now, AfterFirstFrame };
    explicit GameApp(const AppOptions& options, StartWork startWork = StartWork::Now);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    Loop& GetLoop() { return *loop_; }
    SettingsStore& Store() { return *store_; }
    const AppOptions& Options() const { return options_; }
    // The level controller of the level screen, which is built here if it is not yet.
    WordGame& LevelScreen();
    bool LevelScreenBuilt() const { return levelScreen_ != nullptr; }
    CurrentGameData& PlayerData() { return *playerData_; }
    GameManager& Manager() { return *gameManager_; }
    // The screens the options ask for: the interface demo, or the game from its home screen.
    void BuildScene();
    // The start's deferred work: the level screen is built (StartWork::AfterFirstFrame
    // leaves it out of the first frame, which shows the home screen), the start's writes
    // are committed (one transaction instead of a disk sync before the first frame) and
    // the word lists load. Runs once; StartWork::Now runs it in the constructor.
    void FinishStart();

private:
    // When the level screen is built: in the constructor (it starts with the first frame),
    // late between the loop's passes over the components (it takes its place in their
    // order and, after the first frame, starts at once as it would have in that frame),
    // or from a component during a pass (its components stay last and start in the next pass).
    enum class LevelBuild { InConstructor, Late, DuringPass };
    // Builds the level screen once: in the scene where it would stand had it been built
    // before the home screen, wired to the home screen if that is up.
    void BuildLevel(LevelBuild when = LevelBuild::Late);

    AppOptions options_;
    std::unique_ptr<SettingsStore> store_;
    // Holds the start's flushes until FinishStart.
    std::optional<SettingsStore::Batch> startWrites_;
    bool startFinished_ = false;
    std::unique_ptr<Loop> loop_;
    WordGame* levelScreen_ = nullptr;
    GameManager* gameManager_ = nullptr;
    CurrentGameData* playerData_ = nullptr;
    Sound* sound_ = nullptr;
    CompanySDK* companySdk_ = nullptr;
    CommonCode::AdsManager* adsManager_ = nullptr;
    SubsManager subscriptions_;
    HomeScreen* home_ = nullptr;
    // Where the level screen's nodes go among the scene's top nodes, and its components in the
    // loop's order: right after the player data's.
    int levelScreenPlace_ = 0;
    std::size_t levelComponentsPlace_ = 0;
    // Until the level screen is built: a tap, a pause or a level chosen on the map builds it first.
    Connection inputWatch_;
    Connection pauseWatch_;
    Connection levelChoiceWatch_;
    Connection pauseFlush_;
    Connection quitFlush_;
};
