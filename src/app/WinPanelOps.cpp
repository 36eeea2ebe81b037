// Driver ops of the win panel: going on (the Next button, or at a chapter's
// end the chapter reward's claim), claiming the chapter reward, the test
// switch that finds a word, and the snapshot's "winPanel" key.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "board/WordGame.h"
#include "features/EmotionPanelUI.h"
#include "features/UIPanelCtrl.h"
#include "features/VideoPanelUI.h"
#include "platform/Animator.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/UiRuntime.h"
#include "platform/Widgets.h"
#include "platform/headless/SimDriver.h"
#include "progression/GameManager.h"
#include "progression/WinPanelCtrl.h"

#include <cmath>

using nlohmann::json;

namespace {
bool Shown(const Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

// Shown, and not faded out to nothing: a player can see it.
bool Seen(const Node* node) {
    if (!Shown(node)) {
        return false;
    }
    for (const Node* at = node; at != nullptr; at = at->Parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>(); group != nullptr && group->alpha <= 0.0f) {
            return false;
        }
    }
    return true;
}

bool Offered(const Node* node) {
    if (!Shown(node)) {
        return false;
    }
    const auto* button = node->GetComponent<Button>();
    return button != nullptr && button->IsInteractable();
}

// Down and up at the node's centre, a frame each, through the hit test: what covers it takes the touch.
void Press(Loop& loop, Node& node) {
    UiRuntime* runtime = UiRuntime::Current();
    if (runtime == nullptr) {
        throw DriverError("no interface runtime");
    }
    runtime->RebuildLayouts();
    const Vector2 centre = RectLayout::WorldRect(node).Center();
    const auto hits = runtime->RaycastAll(centre);
    if (hits.empty() || (hits.front().node != &node && !hits.front().node->IsDescendantOf(&node))) {
        throw DriverError("\"" + node.Path() + "\" is covered" +
                          (hits.empty() ? std::string() : " by \"" + hits.front().node->Path() + "\""));
    }
    runtime->QueuePointer(UiRuntime::PointerPhase::Down, 0, centre);
    loop.AdvanceFrames(1);
    runtime->QueuePointer(UiRuntime::PointerPhase::Up, 0, centre);
    loop.AdvanceFrames(1);
}

WinPanelCtrl& Panel(WordGame& game) {
    if (game.uiPanelCtrl == nullptr || game.uiPanelCtrl->winPanelCtrl == nullptr) {
        throw DriverError("no win panel");
    }
    return *game.uiPanelCtrl->winPanelCtrl;
}

VideoPanelUI* RewardPanel(WinPanelCtrl& win) {
    VideoPanelUI* video = win.videoPanelUI;
    return video != nullptr && Shown(&video->GetNode()) ? video : nullptr;
}

// The panel has come to rest (it grows in): a finger lands where the button stands.
bool Settled(const Node& panel) {
    for (const Animator* animator : panel.GetComponentsInChildren<Animator>()) {
        if (!animator->Resting()) {
            return false;
        }
    }
    return true;
}

std::string TextOf(const Text* text) {
    return text != nullptr ? text->text : "";
}

// The buttons a player can press now: the chapter-reward panel's while it is up, which covers the rest.
json Buttons(WinPanelCtrl& win) {
    json offered = json::array();
    if (VideoPanelUI* video = RewardPanel(win)) {
        if (Offered(video->VideoAvailableClaim)) {
            offered.push_back("claimWithVideo");
        }
        if (Offered(video->VideoAvailableDecline)) {
            offered.push_back("noThanks");
        }
        if (Offered(video->VideoUnAvailableUI)) {
            offered.push_back("claim");
        }
        return offered;
    }
    if (Offered(win.NextLevel)) {
        offered.push_back("next");
    }
    if (win.emotionPanelUI != nullptr && Shown(&win.emotionPanelUI->GetNode())) {
        for (Button* face : win.emotionPanelUI->EmotionList) {
            if (face != nullptr && face->IsInteractable()) {
                offered.push_back("emotion");
                break;
            }
        }
    }
    if (Offered(win.BibleButton)) {
        offered.push_back("bible");
    }
    return offered;
}

json Chest(const WinPanelCtrl& win) {
    return win.chestOpen ? "open" : "closed";
}

json State(WinPanelCtrl& win) {
    if (!win.Shown()) {
        return nullptr;
    }
    json state{{"title", TextOf(win.LevelText)},
               {"theme", TextOf(win.ThemeText)},
               {"words", TextOf(win.solvedText)},
               {"score", TextOf(win.TotalScoreText)},
               {"bar", Shown(win.PercentageObject) ? json(TextOf(win.PercentageText)) : json(nullptr)},
               {"barValue", std::round(win.BarValue() * 100.0f) / 100.0f},
               {"percentile", Seen(&win.beatenText->GetNode()) ? json(TextOf(win.beatenText)) : json(nullptr)},
               {"chest", Chest(win)},
               {"chestOpens", win.chestOpens},
               {"energyIcon", Shown(win.NextBtnTarget)},
               {"buttons", Buttons(win)},
               {"ending", win.ending}};
    if (VideoPanelUI* video = RewardPanel(win)) {
        state["chapterReward"] = {{"amount", TextOf(video->NoRewardMoney)},
                                  {"videoAmount", TextOf(video->RewardMoney)}};
    } else {
        state["chapterReward"] = nullptr;
    }
    return state;
}
} // namespace

void AddWinPanelOps(SimDriver& driver, GameApp& app) {
    WordGame& game = app.LevelScreen();
    Loop& loop = app.GetLoop();

    // {"op":"next"}: the win panel's way on, as a player takes it: the Next button (which spends
    // energy after a new level and goes on once the icon has flown), or at a chapter's end the
    // chapter reward's claim without a video. Like a player it waits, up to 10 s, for the way on
    // to be offered, and after the press until the panel has gone on. Answers "pressed" ("next" or
    // "claim"), "waited" (seconds), "wentOn" (false: no energy was left) and "level".
    driver.AddOp("next", [&game, &loop](const json&) {
        WinPanelCtrl& win = Panel(game);
        const auto wayOn = [&win]() -> Node* {
            if (Offered(win.NextLevel)) {
                return win.NextLevel;
            }
            if (VideoPanelUI* video = RewardPanel(win); video != nullptr && Settled(video->GetNode())) {
                for (Node* claim : {video->VideoUnAvailableUI, video->VideoAvailableDecline}) {
                    if (Offered(claim)) {
                        return claim;
                    }
                }
            }
            return nullptr;
        };
        constexpr int kMostFrames = 600;
        int frames = 0;
        while (wayOn() == nullptr && win.Shown() && Shown(game.InGameCanvas) && frames < kMostFrames) {
            loop.AdvanceFrames(1);
            ++frames;
        }
        if (!win.Shown() || !Shown(game.InGameCanvas)) {
            throw DriverError("the win panel is not shown");
        }
        Node* button = wayOn();
        if (button == nullptr) {
            throw DriverError("the win panel offered no way on within 10 s");
        }
        const bool next = button == win.NextLevel;
        Press(loop, *button);
        // Then on, once the energy icon or the reward's coins have flown.
        for (int frame = 0; frame < kMostFrames && win.GoingOnSoon(); ++frame) {
            loop.AdvanceFrames(1);
            ++frames;
        }
        return json{{"pressed", next ? "next" : "claim"},
                    {"waited", frames / 60.0},
                    {"wentOn", win.GoingOn()},
                    {"level", game.gameManager->currentLevel}};
    });

    // {"op":"claim","video":true|false}: the chapter-reward panel's buttons: watch a video for the
    // larger reward, or take the plain one ("claim", or "no thanks" beside the video offer).
    driver.AddOp("claim", [&game, &loop](const json& request) {
        WinPanelCtrl& win = Panel(game);
        VideoPanelUI* video = RewardPanel(win);
        if (video == nullptr) {
            throw DriverError("the chapter-reward panel is not shown");
        }
        const bool withVideo = request.value("video", false);
        Node* button =
            withVideo ? video->VideoAvailableClaim
                      : (Offered(video->VideoUnAvailableUI) ? video->VideoUnAvailableUI : video->VideoAvailableDecline);
        if (!Offered(button)) {
            throw DriverError(withVideo ? "no video is offered" : "no plain claim is offered yet");
        }
        Press(loop, *button);
        return json{{"pressed", withVideo ? "claimWithVideo" : "claim"}};
    });

    // {"op":"solve-word"[,"all":true]}: the test switch of non-release builds that finds the board's
    // straight word; with "all" it finds every word left, two seconds apart (the board settles between).
    driver.AddOp("solve-word", [&game, &loop](const json& request) {
        if (game.gameManager->Release) {
            throw DriverError("a release build has no test switches");
        }
        const bool all = request.value("all", false);
        const std::size_t before = game.session.RemainingWords().size();
        for (int word = 0; word < 64 && !game.session.RemainingWords().empty(); ++word) {
            const std::size_t left = game.session.RemainingWords().size();
            game.SolveWord();
            if (!all || game.session.RemainingWords().size() == left || game.session.RemainingWords().empty()) {
                break;
            }
            loop.AdvanceFrames(120);
        }
        return json{{"found", game.session.RemainingWords().size() < before},
                    {"remaining", game.session.RemainingWords().size()}};
    });

    driver.AddStateKey("winPanel", [&game] { return State(Panel(game)); });
}
