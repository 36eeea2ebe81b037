/*
 * Gives the line driver its interface ops and snapshot keys, so a script can touch widgets and
 * read back what is on screen. AddUiOps registers them around one shared UiRuntime. The touch and
 * tap ops lay out the groups, hit test a point, queue pointer input and then run frames, since
 * queued input waits for the next input phase. Bad requests throw DriverError before input is
 * queued or the screen is resized. The remaining ops and keys turn the scene, the draw list and
 * the sound plays into JSON.
 */
#include "platform/headless/UiOps.h"

#include "platform/Audio.h"
#include "platform/CanvasWalk.h"
#include "platform/Device.h"
#include "platform/DrawList.h"
#include "platform/Files.h"
#include "platform/Loop.h"
#include "platform/RectLayout.h"
#include "platform/Sprites.h"
#include "platform/Text.h"
#include "platform/UiRuntime.h"
#include "platform/Widgets.h"
#include "platform/headless/SimDriver.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

using nlohmann::json;

namespace {
UiRuntime::PointerPhase ParsePhase(const std::string& phase) {
    if (phase == "down") {
        return UiRuntime::PointerPhase::Down;
    }
    if (phase == "move") {
        return UiRuntime::PointerPhase::Move;
    }
    if (phase == "up") {
        return UiRuntime::PointerPhase::Up;
    }
    throw DriverError("\"phase\" must be \"down\", \"move\" or \"up\"");
}

Vector2 CanvasPoint(const json& request) {
    const double x = SimDriver::NumberField(request, "x");
    const double y = SimDriver::NumberField(request, "y");
    const Vector2 canvas = RectLayout::CanvasSize();
    // The edges count as inside. The range is checked on the doubles, before they are narrowed to
    // float.
    if (x < 0 || x > canvas.x || y < 0 || y > canvas.y) {
        throw DriverError("the point must lie on the " + std::to_string(std::lround(canvas.x)) + " x " +
                          std::to_string(std::lround(canvas.y)) + " canvas");
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

json HitPath(const std::vector<RaycastResult>& hits) {
    // Hits come top-most first, so the front one is what a touch lands on; no hit gives null.
    return hits.empty() ? json() : json(hits.front().node->Path());
}

// The visible texts and buttons of each open panel (an active child of a canvas layer).
json Panels(Loop& loop) {
    json panels = json::array();
    for (Canvas* canvas : CanvasWalk::Layers(loop.Root())) {
        Node& canvasNode = canvas->GetNode();
        // Holds positions in the array rather than pointers to its entries, because push_back may
        // move them. The map starts anew for each canvas, while the positions run on across
        // canvases.
        std::map<Node*, std::size_t> index;
        CanvasWalk::WalkLayer(*canvas, [&](Node& node, const LayerVisit& visit) {
            if (&node == &canvasNode || visit.alpha <= 0.0f) {
                return;
            }
            Node* panel = &node;
            // Climbs to the direct child of the canvas: for Canvas/Shop/List/Item the panel is
            // Canvas/Shop.
            while (panel->Parent() != &canvasNode) {
                panel = panel->Parent();
            }
            auto found = index.find(panel);
            if (found == index.end()) {
                // The size before the push below is the new entry's position, so the order of
                // these two statements matters.
                found = index.emplace(panel, panels.size()).first;
                panels.push_back({{"path", panel->Path()}, {"texts", json::array()}, {"buttons", json::array()}});
            }
            json& entry = panels[found->second];
            // What a player cannot see: shrunk to nothing, scrolled out of its mask, or off the screen.
            const Rect shown = visit.CanvasRect();
            if (!shown.Overlaps(RectLayout::CanvasRect()) || (visit.clipped && !visit.clip.Overlaps(shown))) {
                return;
            }
            if (const auto* text = node.GetComponent<Text>();
                text != nullptr && text->IsActiveAndEnabled() && !text->text.empty()) {
                entry["texts"].push_back({{"path", node.Path()}, {"text", text->text}});
            }
            if (const auto* button = node.GetComponent<Button>(); button != nullptr && button->IsActiveAndEnabled()) {
                const auto* label = node.GetComponentInChildren<Text>();
                // A button without a text gets an empty label. It counts as interactable when both
                // its own check and the walk's flag for the node agree.
                entry["buttons"].push_back({{"path", node.Path()},
                                            {"label", label != nullptr ? label->text : ""},
                                            {"interactable", button->IsInteractable() && visit.interactable}});
            }
        });
    }
    json shown = json::array();
    for (auto& panel : panels) {
        // A panel gets its entry before its nodes pass the visibility test, so panels with nothing
        // to show are dropped here.
        if (!panel["texts"].empty() || !panel["buttons"].empty()) {
            shown.push_back(std::move(panel));
        }
    }
    return shown;
}

// The picture files this frame draws, relative to the content folder they lie in.
json Pictures(UiRuntime& runtime) {
    DrawList list;
    runtime.BuildDrawList(list);
    // The set drops repeats, so a picture drawn several times is named once, and it sorts the
    // names.
    std::set<std::string> files;
    for (const DrawCommand& command : list.commands) {
        const Sprites::SpriteInfo* sprite =
            command.kind == DrawKind::Sprite ? Sprites::Find(command.resource) : nullptr;
        if (sprite == nullptr) {
            continue;
        }
        for (const auto* folder : {&Files::BuildContentFolder(), &Files::SourceContentFolder()}) {
            // The comparison is purely on the path text. For /c/art/a.png the folder /c gives
            // art/a.png, while /d gives ../c/art/a.png, whose leading ".." marks a file outside.
            // The first folder that holds the file wins, and a file in neither is left out.
            const auto relative = sprite->file.lexically_relative(*folder);
            if (!folder->empty() && !relative.empty() && *relative.begin() != "..") {
                files.insert(relative.generic_string());
                break;
            }
        }
    }
    return files;
}

// The frame's draw list as data, in draw order, for checks of what a player sees (contrast): canvas
// units, y up; colours 0..1 with alpha multiplied in; a sprite names its picture file and size.
json DrawListJson(UiRuntime& runtime) {
    DrawList list;
    runtime.RebuildLayouts();
    runtime.BuildDrawList(list);
    const auto box = [](const Rect& rect) { return json{rect.x, rect.y, rect.width, rect.height}; };
    json commands = json::array();
    for (const DrawCommand& command : list.commands) {
        json entry{{"color", {command.color.r, command.color.g, command.color.b, command.color.a}},
                   {"rect", box(command.rect)}};
        switch (command.kind) {
        case DrawKind::Quad:
            entry["kind"] = "quad";
            entry["radius"] = command.cornerRadius;
            break;
        case DrawKind::Sprite: {
            entry["kind"] = "sprite";
            entry["sprite"] = command.resource;
            entry["uv"] = box(command.uv);
            // A name without a known sprite keeps its resource and uv but gets no file or size.
            if (const Sprites::SpriteInfo* sprite = Sprites::Find(command.resource)) {
                entry["file"] = sprite->file.string();
                entry["pixels"] = {sprite->width, sprite->height};
            }
            break;
        }
        case DrawKind::Text:
            entry["kind"] = "text";
            entry["text"] = command.resource;
            entry["font"] = command.font;
            entry["size"] = command.fontSize;
            entry["bold"] = command.style == FontStyle::Bold || command.style == FontStyle::BoldAndItalic;
            break;
        }
        // A missing "clip" means the command is not clipped.
        if (command.clipped) {
            entry["clip"] = box(command.clip);
        }
        commands.push_back(std::move(entry));
    }
    const Vector2 canvas = RectLayout::CanvasSize();
    return json{{"canvas", {canvas.x, canvas.y}}, {"commands", std::move(commands)}};
}
} // namespace

void AddUiOps(SimDriver& driver, Loop& loop) {
    // The ops' closures share ownership, so the runtime lives as long as the driver keeps one of
    // them. The loop is captured by reference and must outlive them.
    auto runtime = std::make_shared<UiRuntime>(loop);

    // {"op":"touch","phase":"down"|"move"|"up","x":X,"y":Y[,"finger":N]}: one frame runs after it.
    driver.AddOp("touch", [runtime, &loop](const json& request) {
        const auto phase = ParsePhase(SimDriver::TextField(request, "phase"));
        const Vector2 point = CanvasPoint(request);
        int finger = 0;
        if (request.contains("finger")) {
            const double value = SimDriver::NumberField(request, "finger");
            // The bounds are tested first, so the cast to int is in range when it is reached.
            // Starting at 0 also keeps requests off kMousePointer, which is -1.
            if (value < 0 || value > 9 || value != static_cast<int>(value)) {
                throw DriverError("\"finger\" must be a whole number from 0 to 9");
            }
            finger = static_cast<int>(value);
        }
        runtime->RebuildLayouts();
        // The path is taken as text before the frame runs, since handling the touch may change the
        // scene. The answer thus names what lay under the point when the touch arrived.
        const json hit = HitPath(runtime->RaycastAll(point));
        runtime->QueuePointer(phase, finger, point);
        loop.AdvanceFrames(1);
        return json{{"hit", hit}};
    });

    // {"op":"tap","path":"Canvas/Panel/Button"}: down and up at the node's centre, a frame each.
    driver.AddOp("tap", [runtime, &loop](const json& request) {
        std::string path = SimDriver::TextField(request, "path");
        Node* node = loop.Find(path);
        if (node == nullptr || node->IsDestroyed()) {
            throw DriverError("no node at \"" + path + "\"");
        }
        if (!node->ActiveInHierarchy()) {
            throw DriverError("\"" + path + "\" is hidden");
        }
        // The centre and the hit test both depend on positions that layout may still change, so it
        // runs first.
        runtime->RebuildLayouts();
        const Vector2 centre = RectLayout::WorldRect(*node).Center();
        if (!RectLayout::CanvasRect().Contains(centre)) {
            throw DriverError("\"" + path + "\" lies off the screen");
        }
        const auto hits = runtime->RaycastAll(centre);
        if (hits.empty()) {
            throw DriverError("nothing at the centre of \"" + path + "\" takes a touch");
        }
        Node* top = hits.front().node;
        // The touch reaches the node when the top hit is the node, a part of it, or what it lies on.
        if (top != node && !top->IsDescendantOf(node) && !node->IsDescendantOf(top)) {
            // For Canvas/Panel/Button, a top hit on Canvas/Panel/Button/Label or on Canvas/Panel
            // passes, while one on Canvas/Popup ends here.
            throw DriverError("\"" + path + "\" is covered by \"" + top->Path() + "\"");
        }
        // Press and release get a frame each, so widgets and the polling functions see them in
        // separate input phases. Both use the same point, so the tap itself does not travel the
        // distance of kDragThreshold.
        runtime->QueuePointer(UiRuntime::PointerPhase::Down, 0, centre);
        loop.AdvanceFrames(1);
        runtime->QueuePointer(UiRuntime::PointerPhase::Up, 0, centre);
        loop.AdvanceFrames(1);
        return json{{"hit", top->Path()}};
    });

    // {"op":"set-screen","width":W,"height":H}: the screen changes size (a window resized, a
    // phone turned); the canvas takes its shape and one frame runs.
    driver.AddOp("set-screen", [&loop](const json& request) {
        const double width = SimDriver::NumberField(request, "width");
        const double height = SimDriver::NumberField(request, "height");
        if (width < 90 || height < 160 || width > 8192 || height > 8192 || width != std::floor(width) ||
            height != std::floor(height)) {
            throw DriverError("\"width\" and \"height\" must be whole pixels, 90x160 to 8192x8192");
        }
        Device::SetScreenSize(static_cast<int>(width), static_cast<int>(height));
        loop.AdvanceFrames(1);
        return json::object();
    });

    // {"op":"pictures"}: the picture files the screen draws now (relative paths), e.g. for
    // the browser build, which fetches those of its first screen while the game starts.
    driver.AddOp("pictures", [runtime](const json&) { return json{{"pictures", Pictures(*runtime)}}; });

    // {"op":"draw-list"}: what the frame draws, command by command (tools/art/check_contrast.py reads it).
    driver.AddOp("draw-list", [runtime](const json&) { return DrawListJson(*runtime); });

    // Pixels are the device's size; canvas units are what "x" and "y" of a touch are measured in.
    driver.AddStateKey("display", [] {
        const Vector2 canvas = RectLayout::CanvasSize();
        return json{{"pixels", {Device::ScreenWidth(), Device::ScreenHeight()}}, {"canvas", {canvas.x, canvas.y}}};
    });
    driver.AddStateKey("ui", [&loop] { return Panels(loop); });
    driver.AddStateKey("sounds", [] {
        json sounds = json::array();
        for (const AudioPlay& play : Audio::TakeNewPlays()) {
            json entry{{"channel", play.channel}, {"clip", play.clip}};
            // Written just for muted plays, so a missing field means the play was not muted.
            if (play.muted) {
                entry["muted"] = true;
            }
            sounds.push_back(std::move(entry));
        }
        return sounds;
    });
}
