#pragma once

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/UiBuild.h"
#include "platform/UiRuntime.h"
#include "support/TestSupport.h"

// A loop on the virtual clock with its interface runtime.
struct UiScene {
    testing_support::VirtualGame game;
    UiRuntime ui{*game.loop};

    void Frames(int count) { game.Frames(count); }
    // A pointer event, handled in the next frame.
    void Pointer(UiRuntime::PointerPhase phase, Vector2 at, int id = 0) {
        ui.QueuePointer(phase, id, at);
        Frames(1);
    }
    void Tap(Vector2 at) {
        Pointer(UiRuntime::PointerPhase::Down, at);
        Pointer(UiRuntime::PointerPhase::Up, at);
    }
};
