/*
 * Wires the player data store and its manager together by address. The shared SDK pointers are set
 * first, then the manager's own settings, then the components go on a single node and get their
 * links. The caller receives a reference to a component held by that node, with its set-up calls
 * still to be made elsewhere.
 */
#include "app/PlayerDataScene.h"

#include "board/SaveCurrentLevelData.h"
#include "board/WordData.h"
#include "platform/AdSdk.h"
#include "platform/AnalyticsSdk.h"
#include "platform/BuildInfo.h"
#include "platform/MakerNativeSdk.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LanguageUISetting.h"
#include "services/WindfallData.h"
#include "sim/AdSdkStandIn.h"
#include "sim/AnalyticsStandIn.h"
#include "sim/MakerSdkStandIn.h"

CurrentGameData& AssemblePlayerData(GameManager& manager, int languageType) {
    // Static because SetShared receives their addresses, which must stay valid after this function
    // returns; a second call reuses the same objects.
    static MakerSdkStandIn makerSdk;
    static AnalyticsStandIn analytics;
    static AdSdkStandIn ads;
    MakerNativeSdk::SetShared(&makerSdk);
    AnalyticsSdk::SetShared(&analytics);
    // The object survives from one call to the next, so its state is cleared before it is shared
    // again.
    ads.Reset();
    AdSdk::SetShared(&ads);

    manager.languageType = languageType;
    manager.Release = BuildInfo::Release();

    Node* node = Node::Create("GameData");
    node->AddComponent<WindfallData>()->playerProgress = &manager;
    node->AddComponent<SaveCurrentLevelData>();
    node->AddComponent<WordData>();
    auto* store = node->AddComponent<CurrentGameData>();
    node->AddComponent<LanguageUISetting>();
    manager.playerData = store;

    store->saveCurrentLevelData = node->GetComponent<SaveCurrentLevelData>();
    // PreSetupData and InitialGameData run in the level controller's start-up (WordGame::StartUp);
    // the word lists load in GameApp::FinishStart.
    return *store;
}
