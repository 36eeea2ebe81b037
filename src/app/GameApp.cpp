#include "app/GameApp.h"

#include "app/BibleScene.h"
#include "app/DemoScene.h"
#include "app/EditionFolder.h"
#include "app/HomeScene.h"
#include "app/LevelScene.h"
#include "app/PlayerDataScene.h"
#include "board/WordData.h"
#include "board/WordGame.h"
#include "features/Sound.h"
#include "platform/Node.h"
#include "platform/UiRuntime.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/HomeScreen.h"
#include "progression/LevelMap.h"
#include "services/CompanySDK.h"
#include "store/AdsManager.h"

#include "platform/BuildInfo.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "sim/ServicesConfig.h"

#include <chrono>
#include <vector>

GameApp::GameApp(const AppOptions& options, StartWork startWork) : options_(options) {
    if (!options_.dataDir.empty()) {
        Files::SetPrivateFolder(options_.dataDir);
    } else {
        Files::SetPrivateFolder(EditionPrivateFolder(Files::DefaultPrivateFolder(), options_.languageType,
                                                     BuildInfo::DefaultLanguageType()));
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
    pauseFlush_ = loop_->applicationPaused.Subscribe([this](bool paused) {
        if (paused) {
            store_->Flush();
        }
    });
    quitFlush_ = loop_->applicationQuitting.Subscribe([this] { store_->Flush(); });

    // ---- Player data store: until the level controller runs its start-up ----
    // The game's edition and level counters, made before the player data that reads them.
    gameManager_ = Node::Create(GameManager::kTypeName)->AddComponent<GameManager>();
    playerData_ = &AssemblePlayerData(*gameManager_, options_.languageType);
    // ---- end of the player data store ----
    // The game's sound player lives with the player data. The demo has its own sounds: the
    // game's plays only what a driven level asks for, without the music.
    sound_ = playerData_->GetNode().AddComponent<Sound>();
    sound_->playerData = playerData_;
    if (options_.demo) {
        sound_->CancelInvoke("playBackgroundMusic");
    }
    levelScreenPlace_ = loop_->Root().ChildCount();
    levelComponentsPlace_ = loop_->ComponentCount();
    // The launch's start-up: the player data, the maker's SDK, the subscriptions.
    companySdk_ = Node::Create(CompanySDK::kTypeName)->AddComponent<CompanySDK>();
    adsManager_ = Node::Create(AdsManager::kTypeName)->AddComponent<AdsManager>();
    WordGame::StartUpLaunch(*gameManager_, *playerData_, *companySdk_, subscriptions_);
    if (startWork == StartWork::Now) {
        BuildLevel(LevelBuild::InConstructor);
        FinishStart();
        return;
    }
    // Until FinishStart builds the level screen, whatever reaches it builds it first: a tap,
    // before the widgets see it (the home screen's settings and privacy pages are the level
    // screen's), a pause or a resume, before the components hear it (its settings panel
    // reports the settings then), and a level chosen on the map.
    inputWatch_ = loop_->inputPhase.Subscribe([this] {
        if (const UiRuntime* ui = UiRuntime::Current(); ui != nullptr && ui->HasQueuedInput()) {
            BuildLevel();
        }
    });
    pauseWatch_ = loop_->applicationPausing.Subscribe([this](bool) { BuildLevel(); });
}

WordGame& GameApp::LevelScreen() {
    BuildLevel();
    return *levelScreen_;
}

void GameApp::BuildLevel(LevelBuild when) {
    if (levelScreen_ != nullptr) {
        return;
    }
    inputWatch_.Disconnect();
    pauseWatch_.Disconnect();
    levelChoiceWatch_.Disconnect();
    Node& root = loop_->Root();
    const int before = root.ChildCount();
    const std::size_t componentsBefore = loop_->ComponentCount();
    // ---- Level screen ----
    levelScreen_ = &BuildLevelScreen(*loop_, *playerData_, *gameManager_, sound_, adsManager_);
    // ---- end of the level screen ----
    // It stands where it stood when it was built first, before the home screen: canvases of
    // one sort order draw and take taps in scene order, and components hear the loop in the
    // order they were made.
    std::vector<Node*> made;
    for (int i = before; i < root.ChildCount(); ++i) {
        made.push_back(root.Children()[static_cast<std::size_t>(i)].get());
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        made[i]->SetSiblingIndex(levelScreenPlace_ + static_cast<int>(i));
    }
    if (when != LevelBuild::DuringPass) {
        loop_->MoveLastComponents(loop_->ComponentCount() - componentsBefore, levelComponentsPlace_);
    }
    levelScreen_->StartUpScreen();
    if (home_ != nullptr) {
        ConnectLevelScreen(*home_, *levelScreen_);
    }
    // Built after the first frame: it starts now, as it would have in that frame. Before
    // it, that frame starts it with the rest.
    if (when == LevelBuild::Late && loop_->FrameCount() > 0) {
        loop_->StartNewComponents();
    }
}

void GameApp::FinishStart() {
    if (startFinished_) {
        return;
    }
    startFinished_ = true;
    BuildLevel(); // its writes join the start's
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
        home_ = &BuildHomeScene(*playerData_, *gameManager_, levelScreen_, sound_);
        if (levelScreen_ == nullptr && home_->levelMap != nullptr) {
            levelChoiceWatch_ = home_->levelMap->SelectLevelEvent.Subscribe([this](int level) {
                // Raised from a component, maybe during a pass over them: the registry keeps its order.
                BuildLevel(LevelBuild::DuringPass);
                // The level screen's own subscription answers the later choices.
                levelScreen_->InitGame(level);
            });
        }
        BuildVerseBook(*playerData_, *gameManager_, sound_);
    }
}

GameApp::~GameApp() {
    levelChoiceWatch_.Disconnect();
    startWrites_.reset();
    loop_->ApplicationQuit();
    loop_.reset();
    store_->Flush();
    SettingsStore::SetShared(nullptr);
}
