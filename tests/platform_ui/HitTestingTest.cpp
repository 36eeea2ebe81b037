/*
 * Checks which interface elements lie under a point, and how buttons, scroll areas, toggles and
 * text fields react to pointer and text input. Some tests query hits directly, through one
 * canvas's GraphicRaycaster or through ui.RaycastAll across canvases. Others send events with
 * Pointer and Tap, or queue them on ui and let Frames deliver them. The scene is declared first in
 * every test, because the UiBuild calls are not handed one. Positions are canvas units on a 1080
 * by 1920 screen with y pointing up, so {540, 960} is the middle.
 */
#include "platform/Raycast.h"
#include "platform/ScrollRect.h"
#include "platform/Widgets.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

using Phase = UiRuntime::PointerPhase;

namespace {
// Keeps the order of the hits, so comparing the names checks which element is on top as well as
// which were hit.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) {
        names.push_back(hit.Name());
    }
    return names;
}

// A board layer with a tile, and a panel layer above it.
struct BoardAndPanel : UiScene {
    // Members are initialised in declaration order after the UiScene base. The later ones take
    // their parents from the earlier ones, so reordering them would read pointers that are not set
    // yet.
    Canvas* board = UiBuild::CreateCanvas("BoardCanvas", 0);
    Canvas* panels = UiBuild::CreateCanvas("PanelCanvas", 5);
    Image* back = UiBuild::CreateImage(&board->GetNode(), "BoardBack", Color::White(), {0.5f, 0.5f}, {}, {1000, 1000});
    Image* tile =
        UiBuild::CreateImage(&back->GetNode(), "Letter_Tile(Clone)", Color::White(), {0.5f, 0.5f}, {}, {100, 100});
    Text* letter = UiBuild::CreateText(&tile->GetNode(), "Letter", "A", 60, Color::Black(), TextAnchor::MiddleCenter,
                                       {0.5f, 0.5f}, {}, {100, 100});
    // Covers the full 1080 by 1920 canvas. Being half transparent does not exempt it from hits.
    Image* popup =
        UiBuild::CreateImage(&panels->GetNode(), "Popup", Color(0, 0, 0, 0.5f), {0.5f, 0.5f}, {}, {1080, 1920});
    GraphicRaycaster* boardRaycaster = board->GetNode().AddComponent<GraphicRaycaster>();
    GraphicRaycaster* panelRaycaster = panels->GetNode().AddComponent<GraphicRaycaster>();
    const Vector2 centre{540.0f, 960.0f};
};
} // namespace

TEST(HitTesting, TopMostFirstWithinALayerAndTheUpperLayerFirstOverall) {
    BoardAndPanel scene;
    std::vector<RaycastResult> hits;
    // The tests pass the same vector again without clearing it and expect each call to replace the
    // earlier hits.
    scene.boardRaycaster->Raycast(scene.centre, hits);
    // The letter is not a raycast target: the tile is the first hit, as the board's input expects.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Letter_Tile(Clone)", "BoardBack"}));
    EXPECT_EQ(Names(scene.ui.RaycastAll(scene.centre)),
              (std::vector<std::string>{"Popup", "Letter_Tile(Clone)", "BoardBack"}));

    // Sibling order is draw order: bringing the back to the front puts it on top.
    Image* cover = UiBuild::CreateImage(&scene.back->GetNode(), "Cover", Color::White(), {0.5f, 0.5f}, {}, {50, 50});
    scene.boardRaycaster->Raycast(scene.centre, hits);
    EXPECT_EQ(hits.front().Name(), "Cover");
    cover->GetNode().SetAsFirstSibling();
    scene.boardRaycaster->Raycast(scene.centre, hits);
    EXPECT_EQ(hits.front().Name(), "Letter_Tile(Clone)");

    // Outside the tile only the back is hit; outside everything nothing is.
    scene.boardRaycaster->Raycast({540.0f, 1200.0f}, hits);
    // The tile spans y 910 to 1010 and the back 460 to 1460, so y 1200 meets the back alone.
    EXPECT_EQ(Names(hits), std::vector<std::string>{"BoardBack"});
    // The back starts at x 40 and y 460. The popup does cover this point, but the board's
    // raycaster answers for its own canvas.
    scene.boardRaycaster->Raycast({5.0f, 5.0f}, hits);
    EXPECT_TRUE(hits.empty());
}

TEST(HitTesting, AnOpenPanelLayerBlocksTheBoardUntilItIsHiddenOrLetThrough) {
    BoardAndPanel scene;
    int clicks = 0;
    auto* button = scene.tile->GetNode().AddComponent<Button>();
    // Declared after the counter its handler captures by reference, so it is destroyed before that
    // counter.
    const Connection clicked = button->onClick.Subscribe([&] { ++clicks; });

    scene.Tap(scene.centre);
    EXPECT_EQ(clicks, 0);
    std::vector<RaycastResult> hits;
    scene.panelRaycaster->Raycast(scene.centre, hits);
    EXPECT_FALSE(hits.empty()); // the board's input refuses touches while this is non-empty

    // The popup stays active and visible here; the group's flag alone lets the tap reach the tile
    // below.
    scene.popup->GetNode().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    scene.Tap(scene.centre);
    EXPECT_EQ(clicks, 1);

    // Blocking is switched back on first, so that the next click can be credited to hiding the
    // popup and not to the group.
    scene.popup->GetNode().GetComponent<CanvasGroup>()->blocksRaycasts = true;
    scene.popup->GetNode().SetActive(false);
    scene.Tap(scene.centre);
    EXPECT_EQ(clicks, 2);
    scene.panelRaycaster->Raycast(scene.centre, hits);
    EXPECT_TRUE(hits.empty());

    // A higher sorting order wins regardless of scene order.
    scene.popup->GetNode().SetActive(true);
    // -1 is below the board's 0, so the popup, active and blocking again, now ranks behind the
    // tile.
    scene.panels->sortingOrder = -1;
    EXPECT_EQ(scene.ui.RaycastAll(scene.centre).front().Name(), "Letter_Tile(Clone)");
}

TEST(HitTesting, MasksCutHitsToTheirRectangle) {
    UiScene scene;
    Canvas* canvas = UiBuild::CreateCanvas("Canvas", 0);
    Node* viewport = UiBuild::CreateNode(&canvas->GetNode(), "Viewport", {0.5f, 0.5f}, {}, {200, 200});
    viewport->AddComponent<RectMask2D>();
    // The viewport spans y 860 to 1060 and the row 1010 to 1210, leaving 1010 to 1060 visible. Y
    // 1040 falls in that strip; y 1150 is on the row but outside the mask. The single hit also
    // shows that the viewport, which has no image, does not count.
    UiBuild::CreateImage(viewport, "Row", Color::White(), {0.5f, 0.5f}, {0.0f, 150.0f}, {200, 200});
    EXPECT_EQ(scene.ui.RaycastAll({540.0f, 1040.0f}).size(), 1u); // the visible part
    EXPECT_TRUE(scene.ui.RaycastAll({540.0f, 1150.0f}).empty());  // the part cut off
}

TEST(PointerEvents, ButtonsClickOnlyWhenPressedAndReleasedOnThem) {
    UiScene scene;
    Canvas* canvas = UiBuild::CreateCanvas("Canvas", 0);
    Button* button =
        UiBuild::CreateButton(&canvas->GetNode(), "Play", "Play", Color::White(), {0.5f, 0.5f}, {}, {300, 100});
    int clicks = 0;
    int enters = 0;
    const Connection clicked = button->onClick.Subscribe([&] { ++clicks; });
    const Connection entered = button->onPointerEnter.Subscribe([&] { ++enters; });
    // The button spans x 390 to 690 and y 910 to 1010, so this point is on it and y 1500 is well
    // clear.
    const Vector2 on{540.0f, 960.0f};
    const Vector2 off{540.0f, 1500.0f};

    scene.Pointer(Phase::Down, on);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NE(button->targetGraphic->tint, Color::White()); // shows it is pressed
    scene.Pointer(Phase::Up, on);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->targetGraphic->tint, Color::White());

    scene.Pointer(Phase::Down, on); // slides off before lifting
    scene.Pointer(Phase::Move, off);
    scene.Pointer(Phase::Up, off);
    scene.Pointer(Phase::Down, off); // lands on it only when lifting
    scene.Pointer(Phase::Up, on);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    scene.Tap(on);
    EXPECT_EQ(clicks, 1);
    // Enabled again so that the last check, after the button is destroyed, cannot pass merely
    // because clicks were switched off.
    button->SetInteractable(true);

    // The mouse hovers; a finger enters as it lands.
    const int before = enters;
    // Starts the mouse off the button, so that the next move crosses onto it.
    scene.Pointer(Phase::Move, off, UiRuntime::kMousePointer);
    scene.Pointer(Phase::Move, on, UiRuntime::kMousePointer);
    EXPECT_EQ(enters, before + 1);

    // A button destroyed between press and release is not touched again.
    scene.Pointer(Phase::Down, on);
    // The button pointer must not be used from here on; what follows reads the counter alone.
    button->GetNode().Destroy();
    scene.Frames(1);
    scene.Pointer(Phase::Up, on);
    EXPECT_EQ(clicks, 1);
}

TEST(PointerEvents, PollingInputSeesPhasesFrameByFrame) {
    UiScene scene;
    // A queued event shows up in Input once a frame has run, hence the Frames call after each one.
    scene.ui.QueuePointer(Phase::Down, 0, {100.0f, 200.0f});
    scene.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Stops the test here if there is no touch, since the next line reads touch 0.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // A frame without events: the press is no longer new, but the button is still held and the
    // touch rests.
    scene.Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    scene.ui.QueuePointer(Phase::Move, 0, {130.0f, 240.0f});
    scene.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the previous position: 130 - 100 and 240 - 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30.0f, 40.0f}));
    EXPECT_EQ(Input::MousePosition(), (Vector2{130.0f, 240.0f}));
    scene.ui.QueuePointer(Phase::Up, 0, {130.0f, 240.0f});
    scene.Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted touch is still listed for the frame in which it ends, and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    scene.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(PointerEvents, DraggingAScrollAreaMovesItsContentAndCancelsTheClick) {
    UiScene scene;
    Canvas* canvas = UiBuild::CreateCanvas("Canvas", 0);
    Image* viewport =
        UiBuild::CreateImage(&canvas->GetNode(), "Viewport", Color::White(), {0.5f, 0.5f}, {}, {600, 400});
    viewport->GetNode().AddComponent<RectMask2D>();
    auto* scroll = viewport->GetNode().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    Node* content = UiBuild::CreateNode(&viewport->GetNode(), "Content", {0.5f, 1.0f}, {}, {600, 1200});
    // With the pivot on the top edge, anchoredPosition.y is 0 at the top and grows as the content
    // moves up. The range is 1200 - 400 = 800.
    content->Rect().pivot = {0.5f, 1.0f};
    scroll->content = content;
    Button* row =
        UiBuild::CreateButton(content, "Row", "Row", Color::White(), {0.5f, 1.0f}, {0.0f, -100.0f}, {500, 100});
    int clicks = 0;
    const Connection clicked = row->onClick.Subscribe([&] { ++clicks; });
    // Taken while the content is at the top; the tap at the end relies on the row being back under
    // this point.
    const Vector2 start = RectLayout::WorldRect(row->GetNode()).Center();

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f); // at the top
    scene.Pointer(Phase::Down, start);
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 30 add up to 300, well within the range of 800. The finger finishes above
        // the viewport's top edge at y 1160, and the drag still follows it.
        scene.Pointer(Phase::Move, start + Vector2{0.0f, 30.0f * i});
    }
    EXPECT_NEAR(content->Rect().anchoredPosition.y, 300.0f, 0.5f); // followed the finger
    scene.Pointer(Phase::Up, start + Vector2{0.0f, 300.0f});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scroll->velocity.y, 0.0f);
    // It glides on after the finger lifts, slows down, and stays inside its bounds.
    scene.Frames(5);
    const float glided = content->Rect().anchoredPosition.y;
    EXPECT_GT(glided, 300.0f);
    // Long enough for the glide to die out completely, as the speed is then compared with exactly
    // zero.
    scene.Frames(600);
    EXPECT_EQ(scroll->velocity.y, 0.0f);
    EXPECT_LE(content->Rect().anchoredPosition.y, 800.5f);
    EXPECT_GE(scroll->VerticalNormalizedPosition(), -0.001f);

    // Brings the row back under the start point for the tap below.
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->Rect().anchoredPosition.y, 0.0f, 0.01f);
    scene.Tap(start); // a tap without moving is still a click
    EXPECT_EQ(clicks, 1);
}

TEST(Widgets, ToggleAndInputFieldReportTheirChanges) {
    UiScene scene;
    Canvas* canvas = UiBuild::CreateCanvas("Canvas", 0);
    Image* box = UiBuild::CreateImage(&canvas->GetNode(), "Toggle", Color::White(), {0.5f, 0.5f}, {0, 300}, {80, 80});
    auto* toggle = box->GetNode().AddComponent<Toggle>();
    Node* check = UiBuild::CreateNode(&box->GetNode(), "Check", {0.5f, 0.5f}, {}, {40, 40});
    toggle->graphic = check;
    std::vector<bool> changes;
    const Connection changed = toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    // Lets the toggle apply its initial off state to the check mark before that is tested.
    scene.Frames(1);
    EXPECT_FALSE(check->ActiveSelf());
    // The box is centred 300 above the middle: 960 + 300 = 1260.
    scene.Tap({540.0f, 1260.0f});
    scene.Tap({540.0f, 1260.0f});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    Image* fieldImage = UiBuild::CreateImage(&canvas->GetNode(), "Field", Color::White(), {0.5f, 0.5f}, {}, {400, 80});
    auto* field = fieldImage->GetNode().AddComponent<InputField>();
    field->textComponent = UiBuild::CreateText(&fieldImage->GetNode(), "Text", "", 40, Color::Black(),
                                               TextAnchor::MiddleLeft, {0.5f, 0.5f}, {}, {380, 70});
    field->characterLimit = 4;
    std::vector<std::string> ended;
    const Connection edited = field->onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
    // Queued ahead of the tap that gives focus, so this text must not reach the field.
    scene.ui.QueueText("ignored before focus");
    scene.Tap({540.0f, 960.0f});
    EXPECT_TRUE(field->IsFocused());
    // Kept apart from the digits queued next: in one literal, the hex escape would swallow them.
    scene.ui.QueueText("1é\x01");
    scene.ui.QueueText("234");
    // Input is applied in the order queued. After "1é" the limit of 4 admits 2 and 3 and drops 4,
    // then this removes the 3, leaving "1é2".
    scene.ui.QueueBackspace();
    scene.Frames(1);
    EXPECT_EQ(field->GetText(), "1é2"); // the limit counts letters, not bytes; control bytes never enter
    EXPECT_EQ(field->textComponent->text, "1é2");
    scene.ui.QueueBackspace();
    scene.ui.QueueEnter();
    scene.Frames(1);
    EXPECT_EQ(ended, std::vector<std::string>{"1é"});
    // A tap elsewhere also ends editing.
    scene.Tap({540.0f, 960.0f});
    // Outside the field, which spans x 340 to 740 and y 920 to 1000. The tap before it gave the
    // field focus again, so this makes the second report.
    scene.Tap({100.0f, 100.0f});
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_FALSE(field->IsFocused());
}
