// Driver state of the start-up: which screen is up, the loading bar, Play, and the new-day check.
#include "app/SimOps.h"

#include "features/AchievementCtrl.h"
#include "platform/Device.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "platform/headless/SimDriver.h"
#include "progression/HomePageLoadingUI.h"
#include "progression/HomeScreen.h"
#include "progression/TimeCtrl.h"

using nlohmann::json;

void AddStartUpOps(SimDriver& driver, Loop& loop) {
    // "startUp": {"home", "loadingBar" (its text, or null when hidden), "playReady", "newDays", "day"};
    // absent while the game's screens are not built (the demo).
    driver.AddStateKey("startUp", [&loop]() -> json {
        HomeScreen* homeScreen = loop.Root().GetComponentInChildren<HomeScreen>(true);
        if (homeScreen == nullptr) {
            return nullptr;
        }
        json state;
        state["home"] = homeScreen->GetNode().ActiveInHierarchy();
        const HomePageLoadingUI* loading = homeScreen->homePageLoadingUI;
        const bool barShown = loading != nullptr && loading->Bar != nullptr && loading->Bar->ActiveInHierarchy();
        state["loadingBar"] =
            barShown && loading->PercentageText != nullptr ? json(loading->PercentageText->text) : json();
        state["playReady"] = homeScreen->PlayButton != nullptr &&
                             homeScreen->PlayButton->GetNode().ActiveInHierarchy() &&
                             homeScreen->PlayButton->IsInteractable();
        const auto* quests = loop.Root().GetComponentInChildren<AchievementCtrl>(true);
        state["newDays"] = quests != nullptr ? quests->newDays : 0;
        const auto* timer = loop.Root().GetComponentInChildren<TimeCtrl>(true);
        state["day"] = timer != nullptr ? timer->day : "";
        return state;
    });
    // "links": every link the game has asked the platform to open (mail, store pages, policies), in order.
    driver.AddStateKey("links", [] { return json(Device::OpenedURLs()); });
}
