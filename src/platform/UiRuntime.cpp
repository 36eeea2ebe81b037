/*
 * Delivers queued input to the components under the pointer and collects what the scene draws. The
 * Queue methods only store entries; ProcessInput, run in the loop's input phase, takes them in
 * order. A pointer entry first updates the polled state that the Input functions read, then is
 * raycast and turned into hover, press, click and drag calls. Each pointer id has its own
 * PointerEventData, which carries the pressed and dragged nodes from one entry to the next.
 * Layouts are rebuilt before a batch of input and again at frameDone, while BuildDrawList runs
 * when it is called.
 */
#include "platform/UiRuntime.h"

#include "platform/CanvasWalk.h"
#include "platform/Collider2D.h"
#include "platform/LayoutGroup.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Widgets.h"

#include <algorithm>

namespace {
UiRuntime* currentRuntime = nullptr;

// The first live component of type H on the node or its ancestors.
template <typename H> H* FindHandler(Node* node, Node** owner = nullptr) {
    // The walk stops below the scene root, so a handler placed on the root itself is not found.
    for (Node* at = node; at != nullptr && !at->IsSceneRoot(); at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* handler = dynamic_cast<H*>(component.get())) {
                // Written only on a match: callers start their owner at null and read null as "no
                // handler".
                if (owner != nullptr) {
                    *owner = at;
                }
                return handler;
            }
        }
    }
    return nullptr;
}

template <typename H, typename Call> void CallAll(Node* node, Call&& call) {
    if (node == nullptr) {
        return;
    }
    // Collected before the first call, because a handler may add components to the node and so
    // change the list being walked. One added that way is not called in this round.
    std::vector<H*> handlers;
    for (const auto& component : node->Components()) {
        if (component->IsActiveAndEnabled()) {
            if (auto* handler = dynamic_cast<H*>(component.get())) {
                handlers.push_back(handler);
            }
        }
    }
    for (H* handler : handlers) {
        call(*handler);
    }
}

// The node first, then its ancestors up to but not including the scene root; empty for null.
std::vector<Node*> Chain(Node* node) {
    std::vector<Node*> chain;
    for (Node* at = node; at != nullptr && !at->IsSceneRoot(); at = at->Parent()) {
        chain.push_back(at);
    }
    return chain;
}
} // namespace

// The newest runtime becomes the current one and remembers the one before it. Two of the
// subscribed lambdas capture `this`, so they must not be called once the runtime is gone.
UiRuntime::UiRuntime(Loop& loop) : loop_(loop) {
    previous_ = currentRuntime;
    currentRuntime = this;
    inputSubscription_ = loop_.inputPhase.Subscribe([this] { ProcessInput(); });
    fixedSubscription_ = loop_.fixedStepDone.Subscribe([] { Physics2D::DetectTriggers(); });
    // Layout first in the frame's drawing phase, so the back end draws what code set this frame.
    frameSubscription_ = loop_.frameDone.Subscribe([this] { RebuildLayouts(); });
}

UiRuntime::~UiRuntime() {
    // When another runtime has become current since, it stays current.
    if (currentRuntime == this) {
        currentRuntime = previous_;
    }
}

UiRuntime* UiRuntime::Current() {
    return currentRuntime;
}

void UiRuntime::QueuePointer(PointerPhase phase, int pointerId, Vector2 canvasPoint) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Pointer;
    input.phase = phase;
    input.pointerId = pointerId;
    input.position = canvasPoint;
    queue_.push_back(std::move(input));
}

void UiRuntime::QueueText(std::string utf8) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Text;
    input.text = std::move(utf8);
    queue_.push_back(std::move(input));
}

void UiRuntime::QueueBackspace() {
    // Filled by position, so the values must follow the member order of QueuedInput; only the kind
    // matters for this entry and for Enter.
    queue_.push_back({QueuedInput::Kind::Backspace, {}, 0, {}, {}, {}});
}
void UiRuntime::QueueEnter() {
    queue_.push_back({QueuedInput::Kind::Enter, {}, 0, {}, {}, {}});
}

void UiRuntime::QueueScroll(Vector2 canvasPoint, Vector2 wheelSteps) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Scroll;
    input.position = canvasPoint;
    input.wheel = wheelSteps;
    queue_.push_back(std::move(input));
}

void UiRuntime::RebuildLayouts() {
    LayoutRebuilder::ForceRebuildLayoutImmediate(loop_.Root());
}

void UiRuntime::BuildDrawList(DrawList& list) {
    list.Begin();
    for (Canvas* canvas : CanvasWalk::Layers(loop_.Root())) {
        CanvasWalk::WalkLayer(*canvas, [&list](Node& node, const LayerVisit& visit) {
            // Leaves out only this node's own graphics; the callback returns nothing that could
            // tell the walk to stop.
            if (visit.alpha <= 0.0f) {
                return;
            }
            for (const auto& component : node.Components()) {
                if (const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                    graphic != nullptr && graphic->IsActiveAndEnabled()) {
                    graphic->Emit(list, visit);
                }
            }
        });
    }
    list.End();
}

std::vector<RaycastResult> UiRuntime::RaycastAll(Vector2 canvasPoint) {
    return Raycasting::RaycastAll(loop_.Root(), canvasPoint);
}

bool UiRuntime::InScene(const Node* node) const {
    if (node == nullptr) {
        return false;
    }
    // Walk down from the root: a pointer may still name a node freed since it was pressed.
    std::vector<const Node*> pending{&loop_.Root()};
    // `node` is only compared as an address until it matches one in the tree, and is dereferenced
    // after that. A hidden node counts as not in the scene. Each call may visit the whole tree.
    while (!pending.empty()) {
        const Node* at = pending.back();
        pending.pop_back();
        if (at == node) {
            return !node->IsDestroyed() && node->ActiveInHierarchy();
        }
        for (const auto& child : at->Children()) {
            pending.push_back(child.get());
        }
    }
    return false;
}

void UiRuntime::ProcessInput() {
    // Polling state of the last frame ages by one frame.
    mouseDown_ = false;
    // Down and up last for one ProcessInput, whereas mouseHeld_ stays until a release. Likewise an
    // ended touch is listed until the next call removes it here.
    mouseUp_ = false;
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Taken out first, so input queued by a handler waits for the next call instead of changing
    // the list being walked.
    std::vector<QueuedInput> queued = std::move(queue_);
    queue_.clear();
    if (!queued.empty()) {
        // Raycasts need rectangles that match what code changed since the last rebuild. This is
        // done once for the batch, not before each entry.
        RebuildLayouts();
    }
    for (const QueuedInput& input : queued) {
        switch (input.kind) {
        case QueuedInput::Kind::Pointer:
            // Polling comes first, so a handler that asks Input sees the state this entry brought.
            TrackPolling(input);
            HandlePointer(input);
            break;
        case QueuedInput::Kind::Text:
            // Focus is looked up for each entry, so a press earlier in the batch can decide which
            // field gets the text. With no focused field the text is dropped.
            if (InputField* field = FocusedInputField()) {
                field->AppendText(input.text);
            }
            break;
        case QueuedInput::Kind::Backspace:
            if (InputField* field = FocusedInputField()) {
                field->Backspace();
            }
            break;
        case QueuedInput::Kind::Enter:
            if (InputField* field = FocusedInputField()) {
                field->Submit();
            }
            break;
        case QueuedInput::Kind::Scroll: {
            auto hits = RaycastAll(input.position);
            if (!hits.empty()) {
                PointerEventData data;
                data.position = input.position;
                // Only the front hit counts, but the search climbs from it: a wheel step over a
                // plain child of a ScrollRect reaches the ScrollRect.
                if (auto* handler = FindHandler<IScrollHandler>(hits.front().node)) {
                    handler->OnScroll(data, input.wheel);
                }
            }
            break;
        }
        }
    }
    // Raised on every call, even when nothing was queued.
    afterInput.Raise();
}

void UiRuntime::TrackPolling(const QueuedInput& input) {
    // The mouse, and the first finger as a mouse, as phones report them.
    if (input.pointerId == kMousePointer || input.pointerId == 0) {
        mousePosition_ = input.position;
        if (input.phase == PointerPhase::Down) {
            mouseDown_ = true;
            mouseHeld_ = true;
        } else if (input.phase == PointerPhase::Up || input.phase == PointerPhase::Cancel) {
            // A release without a press reports nothing. A press and release in one batch leave
            // down and up both true and held false, so a quick tap is still seen by polling.
            if (mouseHeld_) {
                mouseUp_ = true;
            }
            mouseHeld_ = false;
        }
    }
    if (input.pointerId == kMousePointer) {
        return;
    }
    auto touch =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == input.pointerId; });
    if (input.phase == PointerPhase::Down) {
        // A finger has one entry at most. If it lifts and lands again within a batch, its ended
        // entry is restarted as Began.
        if (touch == touches_.end()) {
            touches_.push_back({input.pointerId, input.position, {}, TouchPhase::Began});
        } else {
            *touch = {input.pointerId, input.position, {}, TouchPhase::Began};
        }
        return;
    }
    if (touch == touches_.end()) {
        return;
    }
    // Adds up over the batch: from x = 10, moves to 14 and then 20 give 4 + 6 = 10.
    touch->deltaPosition += input.position - touch->position;
    touch->position = input.position;
    if (input.phase == PointerPhase::Move) {
        // A touch that began in this batch stays Began even if it also moved; a lift or cancel
        // does replace it.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
    } else {
        touch->phase = input.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    }
}

void UiRuntime::UpdateHover(PointerEventData& data, Node* now) {
    // The node may be freed, and Chain would read it, so it is forgotten without exit calls.
    if (data.pointerEnter != nullptr && !InScene(data.pointerEnter)) {
        data.pointerEnter = nullptr;
    }
    if (now == data.pointerEnter) {
        return;
    }
    // Only the difference between the two chains is told. Going from B to C, both children of A, B
    // gets exit and C gets enter, while A hears nothing. Exits run from the innermost node
    // outwards, enters from the outermost inwards.
    const std::vector<Node*> before = Chain(data.pointerEnter);
    const std::vector<Node*> after = Chain(now);
    for (Node* node : before) {
        if (std::find(after.begin(), after.end(), node) == after.end()) {
            CallAll<IPointerExitHandler>(node, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        }
    }
    // Set between the two loops: exit handlers still see the old node in pointerEnter, enter
    // handlers the new one.
    data.pointerEnter = now;
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        if (std::find(before.begin(), before.end(), *it) == before.end()) {
            CallAll<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        }
    }
}

void UiRuntime::HandlePointer(const QueuedInput& input) {
    PointerEventData& data = pointers_[input.pointerId];
    data.pointerId = input.pointerId;
    // Must come before the position is overwritten. For an id not seen before it is measured from
    // a default position, which is why Down clears it.
    data.delta = input.position - data.position;
    data.position = input.position;
    // Nodes remembered from the press may have gone since.
    if (data.pointerPress != nullptr && !InScene(data.pointerPress)) {
        data.pointerPress = nullptr;
    }
    if (data.pointerDrag != nullptr && !InScene(data.pointerDrag)) {
        data.pointerDrag = nullptr;
        // The drag ends here without OnEndDrag, and later moves cannot start another until the
        // next press sets pointerDrag.
        data.dragging = false;
    }
    const auto hits = RaycastAll(input.position);
    Node* hit = hits.empty() ? nullptr : hits.front().node;

    switch (input.phase) {
    case PointerPhase::Down: {
        UpdateHover(data, hit);
        // Done before OnPointerDown, so a handler that focuses another field does so after the old
        // one has let go. A press on the field or its descendants keeps the focus.
        if (InputField* field = FocusedInputField()) {
            if (hit == nullptr || !(hit == &field->GetNode() || hit->IsDescendantOf(&field->GetNode()))) {
                field->DeactivateInputField();
            }
        }
        data.pressPosition = input.position;
        data.delta = {};
        data.dragging = false;
        data.eligibleForClick = true;
        Node* downOwner = nullptr;
        if (auto* handler = FindHandler<IPointerDownHandler>(hit, &downOwner)) {
            handler->OnPointerDown(data);
        }
        Node* clickOwner = nullptr;
        FindHandler<IPointerClickHandler>(hit, &clickOwner);
        // The click owner is preferred, so the node that got OnPointerDown may be a different one:
        // with a down handler on a child of a clickable node, the child gets down and the parent
        // gets up and click.
        data.pointerPress = clickOwner != nullptr ? clickOwner : downOwner;
        Node* dragOwner = nullptr;
        FindHandler<IDragHandler>(hit, &dragOwner);
        data.pointerDrag = dragOwner;
        break;
    }
    case PointerPhase::Move: {
        UpdateHover(data, hit);
        // Measured from the press point, not from the last move, so slow small steps add up. The
        // move that crosses the threshold sends OnBeginDrag and then OnDrag.
        if (data.pointerDrag != nullptr && !data.dragging &&
            Vector2::Distance(data.pressPosition, data.position) >= kDragThreshold) {
            data.dragging = true;
            CallAll<IBeginDragHandler>(data.pointerDrag,
                                       [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
            // A press that becomes a drag of something else is no longer a click.
            if (data.pointerPress != nullptr && data.pointerPress != data.pointerDrag) {
                CallAll<IPointerUpHandler>(data.pointerPress,
                                           [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
                data.pointerPress = nullptr;
            }
            // Needed when one node takes both press and drag: it stays pressed and gets
            // OnPointerUp at release, but no click.
            data.eligibleForClick = false;
        }
        if (data.dragging && data.pointerDrag != nullptr) {
            CallAll<IDragHandler>(data.pointerDrag, [&](IDragHandler& handler) { handler.OnDrag(data); });
        }
        break;
    }
    case PointerPhase::Up:
    case PointerPhase::Cancel: {
        Node* pressed = data.pointerPress;
        if (pressed != nullptr) {
            CallAll<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        }
        Node* clickOwner = nullptr;
        FindHandler<IPointerClickHandler>(hit, &clickOwner);
        // Pressing one button and releasing over another clicks neither, and a cancel never
        // clicks. The scene is checked again because OnPointerUp may have hidden or destroyed the
        // node.
        if (input.phase == PointerPhase::Up && pressed != nullptr && clickOwner == pressed && data.eligibleForClick &&
            InScene(pressed)) {
            CallAll<IPointerClickHandler>(pressed,
                                          [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        }
        // Checked again too, as the up and click handlers have run since. A cancelled drag also
        // gets OnEndDrag.
        if (data.dragging && data.pointerDrag != nullptr && InScene(data.pointerDrag)) {
            CallAll<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
        }
        data.pointerPress = nullptr;
        data.pointerDrag = nullptr;
        data.dragging = false;
        data.eligibleForClick = false;
        if (input.pointerId != kMousePointer) {
            // A lifted finger hovers over nothing.
            UpdateHover(data, nullptr);
            // `data` refers into pointers_, so this comes last. The mouse keeps its entry, and
            // with it its hover, between clicks.
            pointers_.erase(input.pointerId);
        }
        break;
    }
    }
}

namespace Input {
// Only button 0 is tracked; other buttons, or no current runtime, give false.
bool GetMouseButtonDown(int button) {
    return button == 0 && UiRuntime::Current() != nullptr && UiRuntime::Current()->MouseDown();
}
bool GetMouseButton(int button) {
    return button == 0 && UiRuntime::Current() != nullptr && UiRuntime::Current()->MouseHeld();
}
bool GetMouseButtonUp(int button) {
    return button == 0 && UiRuntime::Current() != nullptr && UiRuntime::Current()->MouseUp();
}
Vector2 MousePosition() {
    return UiRuntime::Current() != nullptr ? UiRuntime::Current()->MousePosition() : Vector2{};
}
int TouchCount() {
    return UiRuntime::Current() != nullptr ? static_cast<int>(UiRuntime::Current()->Touches().size()) : 0;
}
Touch GetTouch(int index) {
    // `index` is a place in the current list, not a finger id, and may change as ended touches are
    // removed. Outside the list the result is a default Touch.
    if (UiRuntime::Current() == nullptr || index < 0 || index >= TouchCount()) {
        return {};
    }
    return UiRuntime::Current()->Touches()[static_cast<std::size_t>(index)];
}
} // namespace Input
