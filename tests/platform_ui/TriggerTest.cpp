#include "platform/Collider2D.h"

#include "UiFixture.h"
#include "platform/RectLayout.h"

#include <gtest/gtest.h>

namespace {
// Records what its node's boxes met, by the other side's tag.
class Recorder : public Component, public ITriggerHandler {
public:
    std::vector<std::string> events;
    void OnTriggerEnter2D(BoxCollider2D& other) override { events.push_back("enter " + other.GetNode().Tag()); }
    void OnTriggerExit2D(BoxCollider2D& other) override { events.push_back("exit " + other.GetNode().Tag()); }
};

struct Board : UiScene {
    Node* tile = UiBuild::CreateNode(nullptr, "Tile", {0.0f, 0.0f}, {500.0f, 500.0f}, {100, 100});
    Node* thumb = UiBuild::CreateNode(nullptr, "Thumb", {0.0f, 0.0f}, {100.0f, 100.0f}, {10, 10});
    BoxCollider2D* tileBox = tile->AddComponent<BoxCollider2D>();
    BoxCollider2D* thumbBox = thumb->AddComponent<BoxCollider2D>();
    Recorder* thumbEvents = thumb->AddComponent<Recorder>();
    Recorder* tileEvents = tile->AddComponent<Recorder>();
    Board() {
        tile->SetTag("Tile");
        thumb->SetTag("Thumb");
        tileBox->size = {98.0f, 98.0f};
        thumbBox->size = {1.0f, 1.0f};
    }
    void MoveThumb(Vector2 to) { RectLayout::SetWorldPosition(*thumb, to); }
};
} // namespace

TEST(TriggerBoxes, EnterAndExitReachBothSidesAfterTheFixedStep) {
    Board board;
    board.Frames(2);
    EXPECT_TRUE(board.thumbEvents->events.empty());

    board.MoveThumb({530.0f, 520.0f});
    EXPECT_TRUE(board.thumbEvents->events.empty()); // nothing before the next fixed step
    board.Frames(2);                                // 1/60 s frames: a fixed step within two
    EXPECT_EQ(board.thumbEvents->events, std::vector<std::string>{"enter Tile"});
    EXPECT_EQ(board.tileEvents->events, std::vector<std::string>{"enter Thumb"});
    board.Frames(10); // staying inside reports nothing more
    EXPECT_EQ(board.thumbEvents->events.size(), 1u);

    board.MoveThumb({560.0f, 500.0f}); // past the 98-wide box (it reaches 549)
    board.Frames(2);
    EXPECT_EQ(board.thumbEvents->events, (std::vector<std::string>{"enter Tile", "exit Tile"}));
}

TEST(TriggerBoxes, ScaleOffsetEmptyBoxesAndSwitchingOff) {
    Board board;
    // The thumb stretched into a bar by size and offset reaches a tile beside it.
    board.MoveThumb({300.0f, 500.0f});
    board.thumbBox->size = {300.0f, 1.0f};
    board.thumbBox->offset = {150.0f, 0.0f};
    board.Frames(2);
    EXPECT_EQ(board.thumbEvents->events, std::vector<std::string>{"enter Tile"});

    // A box made empty touches nothing.
    board.thumbBox->size = {0.0f, 0.0f};
    board.Frames(2);
    EXPECT_EQ(board.thumbEvents->events.back(), "exit Tile");

    // Scale counts: a box scaled up reaches further.
    board.thumbBox->size = {1.0f, 1.0f};
    board.thumbBox->offset = {};
    board.MoveThumb({430.0f, 500.0f});
    board.thumb->Rect().localScale = {80.0f, 1.0f};
    board.Frames(2);
    EXPECT_EQ(board.thumbEvents->events.back(), "enter Tile");

    // Switching a box off while touching reports the exit at once, on both sides.
    board.tileBox->SetEnabled(false);
    EXPECT_EQ(board.thumbEvents->events.back(), "exit Tile");
    EXPECT_EQ(board.tileEvents->events.back(), "exit Thumb");
    board.Frames(2);
    EXPECT_EQ(board.thumbEvents->events.size(), 4u);

    // Two solid boxes never report; a trigger on either side is needed.
    board.tileBox->SetEnabled(true);
    board.tileBox->isTrigger = false;
    board.thumbBox->isTrigger = false;
    board.Frames(2);
    EXPECT_EQ(board.thumbEvents->events.size(), 4u);
}
