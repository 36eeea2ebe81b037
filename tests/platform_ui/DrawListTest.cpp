#include "platform/Graphic.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessFrontEnd.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

TEST(TextLayout, WrapsBetweenWordsAndBreaksOverlongWordsInUtf8) {
    HeadlessFrontEnd frontEnd; // its fixed proportions measure the text
    const FontChoice font{"Comfortaa", 40.0f, FontStyle::Normal};
    const float width = TextMetrics::Current().Width("Größe Größe", font);
    auto lines = TextLayout::Lines("Größe Größe Größe", font, width + 1.0f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Größe Größe");
    EXPECT_EQ(lines[1].text, "Größe");

    lines = TextLayout::Lines("ÉTÉ\nNIÑO", font, 0.0f); // no wrapping: only new lines break
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "NIÑO");

    // A word wider than the line breaks between letters, never inside one.
    lines = TextLayout::Lines("ÜÜÜÜÜÜÜÜÜÜ", font, TextMetrics::Current().Width("ÜÜÜ", font) + 0.5f);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "ÜÜÜ");
    EXPECT_EQ(lines[3].text, "Ü");

    // Broken bytes read as one replacement letter each and do not stop the text.
    std::size_t at = 0;
    const std::string broken = "a\xC3";
    EXPECT_EQ(Utf8::Next(broken, at), U'a');
    EXPECT_EQ(Utf8::Next(broken, at), 0xFFFDu);
    EXPECT_EQ(at, broken.size());
    EXPECT_EQ(Utf8::Length("\xE2\x82x"), 2u);
}

TEST(DrawList, CarriesAlphaClipsFillAndTextRunsInDrawOrder) {
    UiScene scene;
    Canvas* below = UiBuild::CreateCanvas("Below", 0);
    Canvas* above = UiBuild::CreateCanvas("Above", 3);
    Image* popup = UiBuild::CreateImage(&above->GetNode(), "Popup", Color::White(), {0.5f, 0.5f}, {}, {200, 200});
    Node* group = UiBuild::CreateNode(&below->GetNode(), "Group", {0.5f, 0.5f}, {}, {400, 100});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    group->AddComponent<RectMask2D>();
    Image* bar = UiBuild::CreateImage(group, "Bar", Color(1, 0, 0, 0.8f), {0.5f, 0.5f}, {}, {400, 100}, 20.0f);
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.25f;
    Text* label = UiBuild::CreateText(group, "Label", "Größe\nNoël", 40, Color::Black(), TextAnchor::MiddleCenter,
                                      {0.5f, 0.5f}, {0.0f, 0.0f}, {400, 200});
    Image* faded = UiBuild::CreateImage(group, "Gone", Color::White(), {0.5f, 0.5f}, {}, {10, 10});
    faded->color.a = 0.0f;

    DrawList list;
    scene.ui.BuildDrawList(list);
    ASSERT_EQ(list.Size(), 4u); // bar, two lines, popup; nothing for what is fully clear
    const DrawCommand& fill = list.commands[0];
    EXPECT_EQ(fill.kind, DrawKind::Quad);
    EXPECT_EQ(fill.rect, (Rect{340.0f, 910.0f, 100.0f, 100.0f})); // a quarter, from the left
    EXPECT_FLOAT_EQ(fill.color.a, 0.4f);
    EXPECT_FLOAT_EQ(fill.cornerRadius, 20.0f);
    EXPECT_TRUE(fill.clipped);
    EXPECT_EQ(fill.clip, (Rect{340.0f, 910.0f, 400.0f, 100.0f}));
    EXPECT_EQ(list.commands[1].resource, "Größe");
    EXPECT_EQ(list.commands[2].resource, "Noël");
    EXPECT_GT(list.commands[1].rect.y, list.commands[2].rect.y); // the first line is higher
    EXPECT_FLOAT_EQ(list.commands[1].color.a, 0.5f);
    EXPECT_EQ(list.commands[3].rect, RectLayout::WorldRect(popup->GetNode())); // the upper layer last

    // Scaling a node scales its text; an unchanged scene gives an equal list (nothing to redraw).
    DrawList again;
    scene.ui.BuildDrawList(again);
    EXPECT_TRUE(again == list);
    label->GetNode().Rect().localScale = {2.0f, 2.0f};
    scene.ui.BuildDrawList(again);
    EXPECT_FALSE(again == list);
    EXPECT_FLOAT_EQ(again.commands[1].fontSize, 80.0f);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 2 * TextMetrics::Current().LineHeight({"Comfortaa", 40.0f, {}}));
}

// Whatever the text and width, wrapping loses no letter and ends.
TEST(TextLayout, WrappingKeepsEveryLetterOfAnyText) {
    const std::vector<std::string> pieces{"a", "ß", "Ü", " ", "  ", "\n", "\xC3", "WWWWWW", "ñandú", "\xE2\x82"};
    const FontChoice font{"Comfortaa", 40.0f, FontStyle::Bold};
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const auto letters = [](const std::string& text) {
        std::string kept;
        for (char c : text) {
            if (c != ' ' && c != '\n') {
                kept.push_back(c);
            }
        }
        return kept;
    };
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const std::uint32_t count = next() % 12;
        for (std::uint32_t i = 0; i < count; ++i) {
            text += pieces[next() % pieces.size()];
        }
        const float width = static_cast<float>(next() % 400);
        std::string joined;
        for (const auto& line : TextLayout::Lines(text, font, width)) {
            joined += line.text;
        }
        ASSERT_EQ(letters(joined), letters(text)) << "width " << width << ": " << text;
    }
}
