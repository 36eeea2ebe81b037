// The caret of a focused text field: where it stands, how it blinks, and that
// the blink lets a still screen sleep between its turns.
#include "UiFixture.h"

#include "platform/Loop.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {
constexpr int kBlinkFrames = 30; // half a second at 60 frames a second

struct FieldScene {
    UiScene scene;
    InputField* field = nullptr;

    explicit FieldScene(TextAnchor alignment) {
        Canvas* canvas = UiBuild::CreateCanvas("Canvas", 0);
        Image* box = UiBuild::CreateImage(&canvas->GetNode(), "Field", Color::White(), {0.5f, 0.5f}, {}, {400, 80});
        field = box->GetNode().AddComponent<InputField>();
        field->textComponent = UiBuild::CreateText(&box->GetNode(), "Text", "", 40, Color::Black(), alignment,
                                                   {0.5f, 0.5f}, {}, {380, 70});
        scene.Frames(1);
    }

    // The caret's bar in this frame's draw list (the only quad thinner than a letter), and the text's last run.
    std::optional<Rect> Caret(Rect* textRun = nullptr) {
        DrawList list;
        scene.ui.BuildDrawList(list);
        std::optional<Rect> caret;
        for (const DrawCommand& command : list.commands) {
            if (command.kind == DrawKind::Quad && command.rect.width < 10.0f) {
                caret = command.rect;
            } else if (command.kind == DrawKind::Text && textRun != nullptr) {
                *textRun = command.rect;
            }
        }
        return caret;
    }
};
} // namespace

TEST(InputFieldCaret, StandsWhereTheNextLetterGoes) {
    struct Case {
        TextAnchor alignment;
        float emptyCentreX; // where the caret of an empty field stands: the first letter's place
    };
    // The text's box spans x 350..730 on the 1080-wide canvas.
    for (const Case& c : {Case{TextAnchor::MiddleLeft, 350.0f}, Case{TextAnchor::MiddleCenter, 540.0f},
                          Case{TextAnchor::MiddleRight, 730.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        FieldScene fields(c.alignment);
        EXPECT_FALSE(fields.Caret()) << "no caret before the field has the keyboard";
        fields.scene.Tap({540.0f, 960.0f});
        ASSERT_TRUE(fields.field->IsFocused());
        std::optional<Rect> caret = fields.Caret();
        ASSERT_TRUE(caret);
        EXPECT_NEAR(caret->Center().x, c.emptyCentreX, 4.0f);
        EXPECT_NEAR(caret->Center().y, 960.0f, 1.0f);

        fields.scene.ui.QueueText("Öl 12");
        fields.scene.Frames(1);
        Rect run;
        caret = fields.Caret(&run);
        ASSERT_TRUE(caret);
        EXPECT_GE(caret->x, run.Max().x) << "after the last letter";
        EXPECT_LE(caret->x, run.Max().x + 6.0f);
        EXPECT_GE(caret->y, run.y);
        EXPECT_LE(caret->Max().y, run.Max().y);

        fields.scene.ui.QueueBackspace();
        fields.scene.Frames(1);
        Rect shorterRun;
        const std::optional<Rect> shorter = fields.Caret(&shorterRun);
        ASSERT_TRUE(shorter);
        EXPECT_LT(shorterRun.width, run.width);
        EXPECT_GE(shorter->x, shorterRun.Max().x) << "a letter taken away: still after the last letter";
        EXPECT_LE(shorter->x, shorterRun.Max().x + 6.0f);
    }
}

TEST(InputFieldCaret, StandsBeforeThePlaceholdersHintWhileTheFieldIsEmpty) {
    FieldScene fields(TextAnchor::MiddleCenter);
    Node* box = fields.field->textComponent->GetNode().Parent();
    Text* hint = UiBuild::CreateText(box, "Placeholder", "Unlock level", 36, Color::Black(), TextAnchor::MiddleCenter,
                                     {0.5f, 0.5f}, {}, {380, 70});
    fields.field->placeholder = &hint->GetNode();
    fields.scene.Tap({540.0f, 960.0f});
    Rect run;
    std::optional<Rect> caret = fields.Caret(&run);
    ASSERT_TRUE(caret);
    EXPECT_GT(run.width, 100.0f) << "the hint's run";
    EXPECT_LE(caret->Max().x, run.x) << "not through the hint's letters";
    EXPECT_GE(caret->Max().x, run.x - 6.0f);
    fields.scene.ui.QueueText("7");
    fields.scene.Frames(1);
    caret = fields.Caret(&run);
    ASSERT_TRUE(caret);
    EXPECT_GE(caret->x, run.Max().x) << "the hint has gone: after the letter typed";
}

TEST(InputFieldCaret, BlinksEveryHalfSecondAndLetsTheLoopSleepBetweenTurns) {
    FieldScene fields(TextAnchor::MiddleLeft);
    Loop& loop = *fields.scene.game.loop;
    fields.scene.Tap({540.0f, 960.0f});
    fields.scene.ui.QueueText("a"); // typing shows the caret and starts its half second again
    fields.scene.Frames(1);
    EXPECT_TRUE(fields.Caret());
    // Nothing is due before the caret turns: a window would sleep until then.
    EXPECT_NEAR(loop.NextDueTime() - loop.Time(), InputField::kCaretBlinkSeconds, 0.5 / 60.0);
    EXPECT_TRUE(loop.KeptAwakeBy().empty());
    fields.scene.Frames(kBlinkFrames - 1);
    EXPECT_TRUE(fields.Caret()) << "the frame before the half second ends";
    fields.scene.Frames(1);
    EXPECT_FALSE(fields.Caret()) << "the frame it ends";
    fields.scene.Frames(kBlinkFrames);
    EXPECT_TRUE(fields.Caret());
    fields.scene.Frames(kBlinkFrames);
    EXPECT_FALSE(fields.Caret());
    fields.scene.ui.QueueText("b");
    fields.scene.Frames(1);
    EXPECT_TRUE(fields.Caret()) << "a letter typed in the hidden half shows it at once";

    // Ending the editing takes the caret away, and nothing is left to wake the loop.
    fields.scene.ui.QueueEnter();
    fields.scene.Frames(1);
    EXPECT_FALSE(fields.field->IsFocused());
    EXPECT_FALSE(fields.Caret());
    EXPECT_TRUE(std::isinf(loop.NextDueTime()));
    fields.scene.Frames(kBlinkFrames * 3);
    EXPECT_FALSE(fields.Caret());
}
