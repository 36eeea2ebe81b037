// Driver ops of the level map: scrolling it by a finger's drag, tapping a
// level's button as a player finds it, and the snapshot's "map" key.
#include "app/GameApp.h"
#include "app/SimOps.h"
#include "features/StrengthController.h"
#include "platform/Graphic.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/UiRuntime.h"
#include "platform/headless/SimDriver.h"
#include "progression/ChapterHeader.h"
#include "progression/GameManager.h"
#include "progression/LevelButtonCtrl.h"
#include "progression/LevelInit.h"
#include "progression/LevelMap.h"
#include "progression/LineInit.h"
#include "progression/MapButtonInit.h"
#include "progression/MapInit.h"

#include <algorithm>
#include <cmath>

using nlohmann::json;

namespace {
// A finger moves at most this far in one frame, and one stroke at most this far.
constexpr float kStepPerFrame = 60.0f;
constexpr float kStrokeLength = 1100.0f;

LevelMap* ShownMap(Loop& loop) {
    auto* map = loop.Root().GetComponentInChildren<LevelMap>(true);
    if (map == nullptr || !map->initSuccess || map->LevelMapParent == nullptr ||
        !map->LevelMapParent->ActiveInHierarchy()) {
        return nullptr;
    }
    return map;
}

// One stroke of a finger on the map: down, a straight move of `distance` (positive: the
// map moves on to later levels, the finger moving down), then a hold so it does not glide
// on, unless `fling`.
void Stroke(Loop& loop, UiRuntime& runtime, float distance, bool fling) {
    const Rect canvas = RectLayout::CanvasRect();
    const float low = canvas.y + 420.0f;
    const float high = canvas.y + canvas.height - 320.0f;
    Vector2 point{canvas.x + canvas.width * 0.5f, distance > 0 ? high : low};
    runtime.QueuePointer(UiRuntime::PointerPhase::Down, 0, point);
    loop.AdvanceFrames(1);
    const float direction = distance > 0 ? -1.0f : 1.0f;
    float left = std::min(std::abs(distance), high - low);
    while (left > 0.0f) {
        const float step = std::min(left, kStepPerFrame);
        point.y += direction * step;
        left -= step;
        runtime.QueuePointer(UiRuntime::PointerPhase::Move, 0, point);
        loop.AdvanceFrames(1);
    }
    if (!fling) {
        // Holding still lets the drag's speed die down before the finger lifts.
        for (int i = 0; i < 90; ++i) {
            runtime.QueuePointer(UiRuntime::PointerPhase::Move, 0, point);
            loop.AdvanceFrames(1);
        }
    }
    runtime.QueuePointer(UiRuntime::PointerPhase::Up, 0, point);
    loop.AdvanceFrames(1);
    if (!fling) {
        if (auto* map = loop.Root().GetComponentInChildren<LevelMap>(true); map != nullptr && map->scrollRect) {
            // What is left of the drag's speed after the hold is below a unit a second.
            if (std::abs(map->scrollRect->velocity.y) < 1.0f) {
                map->scrollRect->StopMovement();
            }
        }
    }
}

// Scrolls the map by `distance` in strokes; answers how far it moved.
float Scroll(Loop& loop, UiRuntime& runtime, LevelMap& map, float distance, bool fling) {
    const float before = map.ViewBottom();
    float left = distance;
    for (int strokes = 0; std::abs(left) > 1.0f && strokes < 2000; ++strokes) {
        const float part = std::clamp(left, -kStrokeLength, kStrokeLength);
        const float at = map.ViewBottom();
        Stroke(loop, runtime, part, fling);
        const float moved = map.ViewBottom() - at;
        if (std::abs(moved) < 1.0f) {
            break; // at an end of the map
        }
        left -= moved;
        if (fling) {
            break;
        }
    }
    return map.ViewBottom() - before;
}

bool InView(const Node& node) {
    return node.ActiveInHierarchy() && RectLayout::WorldRect(node).Overlaps(RectLayout::CanvasRect());
}

json MapState(Loop& loop) {
    auto* map = loop.Root().GetComponentInChildren<LevelMap>(true);
    if (map == nullptr || !map->initSuccess) {
        return nullptr;
    }
    json state;
    state["shown"] = map->LevelMapParent != nullptr && map->LevelMapParent->ActiveInHierarchy();
    state["chapter"] = map->nowNumber;
    state["title"] = map->ChapterNumber != nullptr ? map->ChapterNumber->text : "";
    state["position"] = std::lround(map->ViewBottom());
    // Still being dragged, gliding or springing back.
    state["moving"] = map->scrollRect != nullptr && !map->scrollRect->Resting();

    json buttons = json::array();
    for (const auto& [level, button] : map->levelDic) {
        if (InView(button->GetNode())) {
            json entry{{"level", level}, {"look", button->Look()}};
            if (button->ImageCash != nullptr && button->ImageCash->ActiveInHierarchy()) {
                entry["cash"] = true;
            }
            if (map->BtnAroundPar != nullptr && map->BtnAroundPar->Parent() == &button->GetNode() &&
                map->BtnAroundPar->ActiveInHierarchy()) {
                entry["ring"] = true;
            }
            buttons.push_back(std::move(entry));
        }
    }
    state["buttons"] = std::move(buttons);
    json headers = json::array();
    for (const auto& [chapter, button] : map->chapterDic) {
        if (InView(button->GetNode())) {
            headers.push_back(
                {{"chapter", chapter}, {"veiled", button->ImageMask != nullptr && button->ImageMask->ActiveSelf()}});
        }
    }
    state["headers"] = std::move(headers);
    json built = json::array();
    for (int n = 1; n <= static_cast<int>(map->chapterYaxis.size()) - 1; ++n) {
        if (map->ChapterBuilt(n)) {
            built.push_back(n);
        }
    }
    state["built"] = std::move(built);
    const auto* group = map->BackToNow != nullptr ? map->BackToNow->GetComponent<CanvasGroup>() : nullptr;
    state["backToNow"] =
        map->BackToNow != nullptr && map->BackToNow->ActiveInHierarchy() && (group == nullptr || group->alpha > 0.0f);
    const auto alpha = [](const ::Image* image) {
        return image != nullptr ? std::lround(image->color.a * 255.0f) : 0L;
    };
    state["background"] = {{"now", map->nowBackground != nullptr ? map->nowBackground->sprite : ""},
                           {"nowAlpha", alpha(map->nowBackground)},
                           {"next", map->nextBackground != nullptr ? map->nextBackground->sprite : ""},
                           {"nextAlpha", alpha(map->nextBackground)},
                           {"mask", alpha(map->BackgroundMask)}};
    state["unlocking"] = map->unlocking;
    LevelButtonCtrl* bar = map->levelButtonCtrl;
    state["bar"] = bar != nullptr && bar->GetNode().ActiveInHierarchy();
    state["panel"] = bar != nullptr && bar->index != -1 ? json(std::string(bar->OpenPanel())) : json();
    json barButtons = json::array();
    if (bar != nullptr) {
        for (Node* button : bar->buttons) {
            if (button != nullptr && button->ActiveInHierarchy()) {
                barButtons.push_back(button->Name());
            }
        }
        if (bar->BibleButton != nullptr && bar->BibleButton->ActiveInHierarchy()) {
            barButtons.push_back(bar->BibleButton->Name());
        }
    }
    state["barButtons"] = std::move(barButtons);
    if (bar != nullptr && bar->mapInit != nullptr && bar->mapInit->Shown()) {
        json cards = json::array();
        for (Node* card : bar->mapInit->cards) {
            const auto* init = card->GetComponent<MapButtonInit>();
            json entry{{"chapter", init->chapterNumber}, {"look", init->Look()}};
            if (init->percentage != nullptr && init->percentage->GetNode().ActiveSelf()) {
                entry["percent"] = init->percentage->text;
            }
            if (init->range != nullptr) {
                entry["range"] = init->range->text;
            }
            entry["veiled"] = init->veil != nullptr && init->veil->ActiveSelf();
            cards.push_back(std::move(entry));
        }
        state["chapterList"] = std::move(cards);
    }
    if (map->strengthController != nullptr) {
        state["energySpent"] = map->strengthController->strengthSpent;
    }
    return state;
}
} // namespace

void AddMapOps(SimDriver& driver, GameApp& app) {
    Loop& loop = app.GetLoop();

    // {"op":"scroll","dy":D[,"fling":true]}: drags the map with a finger, D canvas units on to later
    // levels (negative: back). Without "fling" the finger holds still before it lifts, so the map stops
    // where it was dragged to; with it, one quick stroke, and the map glides on. Answers "moved" and
    // the map's "position" (how far its view has scrolled up).
    driver.AddOp("scroll", [&loop](const json& request) {
        UiRuntime* runtime = UiRuntime::Current();
        LevelMap* map = ShownMap(loop);
        if (runtime == nullptr || map == nullptr) {
            throw DriverError("the map is not shown");
        }
        const double dy = SimDriver::NumberField(request, "dy");
        if (!std::isfinite(dy) || std::abs(dy) > 1.0e6) {
            throw DriverError("\"dy\" must be a number of canvas units, at most 1000000 either way");
        }
        const bool fling = request.value("fling", false);
        const float moved = Scroll(loop, *runtime, *map, static_cast<float>(dy), fling);
        return json{{"moved", std::lround(moved)}, {"position", std::lround(map->ViewBottom())}};
    });

    // {"op":"tap-level","level":N}: scrolls the map until level N's button is in view, as a player would,
    // then taps it. Answers "hit" (what the finger touched) and "look" (done, current, locked).
    driver.AddOp("tap-level", [&loop, &app](const json& request) {
        UiRuntime* runtime = UiRuntime::Current();
        LevelMap* map = ShownMap(loop);
        if (runtime == nullptr || map == nullptr) {
            throw DriverError("the map is not shown");
        }
        const double number = SimDriver::NumberField(request, "level");
        const int total = app.Manager().totalLevel;
        if (number != std::floor(number) || number < 1 || number > total) {
            throw DriverError("the map has levels 1 to " + std::to_string(total));
        }
        const int level = static_cast<int>(number);
        // Into the middle of the view, clear of the bars.
        const float viewHeight = map->ViewHeight();
        for (int tries = 0; tries < 4; ++tries) {
            const float y = map->LevelY(level) - map->ViewBottom();
            if (y > 450.0f && y < viewHeight - 350.0f) {
                break;
            }
            Scroll(loop, *runtime, *map, y - viewHeight * 0.45f, false);
        }
        auto found = map->levelDic.find(level);
        if (found == map->levelDic.end() || !found->second->GetNode().ActiveInHierarchy()) {
            throw DriverError("level " + std::to_string(level) + " has no button in view");
        }
        Node& button = found->second->GetNode();
        runtime->RebuildLayouts();
        const Vector2 centre = RectLayout::WorldRect(button).Center();
        if (!RectLayout::CanvasRect().Contains(centre)) {
            throw DriverError("level " + std::to_string(level) + "'s button lies off the screen");
        }
        const auto hits = runtime->RaycastAll(centre);
        if (hits.empty()) {
            throw DriverError("nothing at level " + std::to_string(level) + "'s button takes a touch");
        }
        Node* top = hits.front().node;
        if (top != &button && !top->IsDescendantOf(&button)) {
            throw DriverError("level " + std::to_string(level) + "'s button is covered by \"" + top->Path() + "\"");
        }
        const std::string look = found->second->Look();
        runtime->QueuePointer(UiRuntime::PointerPhase::Down, 0, centre);
        loop.AdvanceFrames(1);
        runtime->QueuePointer(UiRuntime::PointerPhase::Up, 0, centre);
        loop.AdvanceFrames(1);
        return json{{"hit", top->Path()}, {"look", look}};
    });

    driver.AddStateKey("map", [&loop] { return MapState(loop); });
}
