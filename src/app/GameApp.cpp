#include "app/GameApp.h"

#include "app/BibleScene.h"
#include "app/DemoScene.h"
#include "app/HomeScene.h"
#include "app/LevelScene.h"
#include "app/PlayerDataScene.h"
#include "board/WordData.h"
#include "board/WordGame.h"
#include "features/Sound.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "sim/ServicesConfig.h"

#include <chrono>

GameApp::GameApp(const AppOptions& options, StartWork startWork) : options_(options) {
    if (!options_.dataDir.empty()) {
        Files::SetPrivateFolder(options_.dataDir);
    }
    if (!options_.contentDir.empty()) {
        Files::SetContentFolders(options_.contentDir, options_.contentDir);
        Files::SetShippedFolder(options_.contentDir / "shipped");
    }
    const auto seed = options_.seedGiven
                          ? options_.seed
                          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);

    Files::RemoveLeftoverTemporaries(Files::PrivateFolder());
    store_ = std::make_unique<SettingsStore>(Files::PrivateFolder() / "settings.db");
    SettingsStore::SetShared(store_.get());
    if (startWork == StartWork::AfterFirstFrame) {
        startWrites_.emplace(*store_);
    }
    ServicesConfig::Shared().Load(Files::PrivateFolder() / "services.json");

    loop_ = std::make_unique<Loop>();
    loop_->SetTargetFrameRate(60);
    loop_->applicationPaused.Subscribe([this](bool paused) {
        if (paused) {
            store_->Flush();
        }
    });
    loop_->applicationQuitting.Subscribe([this] { store_->Flush(); });

    // ---- Player data store: until the level controller runs its start-up ----
    playerData_ = &AssemblePlayerData(options_.languageType);
    // ---- end of the player data store ----
    // ---- Level screen ----
    levelScreen_ = &BuildLevelScreen(*loop_, *playerData_);
    // The level controller's start-up: the player data, the maker's SDK, the subscriptions.
    levelScreen_->StartUp();
    // ---- end of the level screen ----
    if (startWork == StartWork::Now) {
        FinishStart();
    }
}

void GameApp::FinishStart() {
    if (startFinished_) {
        return;
    }
    startFinished_ = true;
    startWrites_.reset();
    // The word lists, loaded once per launch: Play finds them ready.
    if (WordData* words = playerData_->wordData; words != nullptr && !words->Started()) {
        words->InitData();
    }
}

void GameApp::BuildScene() {
    if (options_.demo) {
        BuildDemoScene(*loop_);
    } else {
        // The game's sound player lives with the player data; the demo has its own sounds.
        playerData_->GetNode().AddComponent<Sound>()->currentGameDataScr = playerData_;
        BuildHomeScene(*playerData_, levelScreen_);
        BuildVerseBook();
    }
}

GameApp::~GameApp() {
    startWrites_.reset();
    loop_->ApplicationQuit();
    loop_.reset();
    store_->Flush();
    SettingsStore::SetShared(nullptr);
}
