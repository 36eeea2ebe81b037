#pragma once

#include "platform/DrawList.h"
#include "platform/Event.h"
#include "platform/PointerEvents.h"
#include "platform/Raycast.h"
#include "platform/Vector2.h"

#include <map>
#include <string>
#include <vector>

class Loop;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position; // canvas units
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The interface layer's share of every frame of one loop: it takes the
// pointer, text and wheel input the front end queues, answers the polling
// Input functions, hands pointer events to the widgets under the pointer
// (top layer first), reports trigger boxes after each fixed step, lays out
// groups and builds the draw list. Front ends and tests create one per loop.
class UiRuntime {
public:
    enum class PointerPhase { Down, Move, Up, Cancel };
    // Mouse events use this pointer id; fingers use 0, 1, ...
    static constexpr int kMousePointer = -1;
    // A press turns into a drag once it has moved this far (canvas units).
    static constexpr float kDragThreshold = 20.0f;

    explicit UiRuntime(Loop& loop);
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    static UiRuntime* Current();

    // Input from the front end, handled in the next input phase.
    void QueuePointer(PointerPhase phase, int pointerId, Vector2 canvasPoint);
    void QueueText(std::string utf8);
    void QueueBackspace();
    void QueueEnter();
    void QueueScroll(Vector2 canvasPoint, Vector2 wheelSteps);
    // Whether input waits for the next input phase.
    bool HasQueuedInput() const { return !queue_.empty(); }

    // Lays out every layout group; runs before each drawing and hit test.
    void RebuildLayouts();
    void BuildDrawList(DrawList& list);
    // Hit test of every layer at a canvas point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 canvasPoint);

    // What the polling input functions answer this frame.
    bool MouseDown() const { return mouseDown_; }
    bool MouseHeld() const { return mouseHeld_; }
    bool MouseUp() const { return mouseUp_; }
    Vector2 MousePosition() const { return mousePosition_; }
    const std::vector<Touch>& Touches() const { return touches_; }

    Event<> afterInput; // after this frame's input reached the widgets

private:
    struct QueuedInput {
        enum class Kind { Pointer, Text, Backspace, Enter, Scroll };
        Kind kind = Kind::Pointer;
        PointerPhase phase = PointerPhase::Down;
        int pointerId = 0;
        Vector2 position;
        Vector2 wheel;
        std::string text;
    };

    void ProcessInput();
    void HandlePointer(const QueuedInput& input);
    void UpdateHover(PointerEventData& data, Node* now);
    void TrackPolling(const QueuedInput& input);
    bool InScene(const Node* node) const;

    Loop& loop_;
    Connection inputSubscription_;
    Connection fixedSubscription_;
    Connection frameSubscription_;
    UiRuntime* previous_ = nullptr;

    std::vector<QueuedInput> queue_;
    std::map<int, PointerEventData> pointers_;
    bool mouseDown_ = false;
    bool mouseHeld_ = false;
    bool mouseUp_ = false;
    Vector2 mousePosition_;
    std::vector<Touch> touches_;
};

// Polling input for game code, as a game engine offers it. Positions are canvas units.
namespace Input {
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vector2 MousePosition();
int TouchCount();
Touch GetTouch(int index);
} // namespace Input
