/*
 * Tests where the layout groups place their children and what size they ask for. Each test builds
 * a parent with children of known size, forces a rebuild so the result is there without running a
 * frame, and compares positions measured from the parent's top-left corner. After changing a
 * setting, a child's order or its active state, a test must rebuild again before it measures.
 */
#include "platform/LayoutGroup.h"

#include "UiFixture.h"
#include "platform/RectLayout.h"

#include <gtest/gtest.h>

namespace {
Node* Item(Node* parent, const std::string& name, float width, float height = 50.0f) {
    return UiBuild::CreateNode(parent, name, {0.0f, 1.0f}, {}, {width, height});
}
// World rectangles have y upwards from their lower edge, so the distance down from the parent's
// top is the difference between the two upper edges.
Vector2 TopLeftInParent(Node* node) {
    const Rect parent = RectLayout::WorldRect(*node->Parent());
    const Rect own = RectLayout::WorldRect(*node);
    return {own.x - parent.x, (parent.y + parent.height) - (own.y + own.height)};
}
} // namespace

// Items run left to right and wrap; spacing and padding hold between items, rows and edges.
TEST(FlowLayoutGroup, WrapsItemsIntoRowsWithSpacingAndPadding) {
    UiScene scene;
    Node* list = UiBuild::CreateNode(nullptr, "List", {0.5f, 0.5f}, {}, {500.0f, 400.0f});
    auto* flow = list->AddComponent<FlowLayoutGroup>();
    flow->SpacingX = 10.0f;
    flow->SpacingY = 20.0f;
    flow->padding = {15.0f, 15.0f, 5.0f, 5.0f}; // 470 wide inside
    Node* a = Item(list, "A", 200.0f);
    Node* b = Item(list, "B", 200.0f);
    Node* c = Item(list, "C", 61.0f);  // 200 + 10 + 200 + 10 + 61 = 481: wraps
    Node* d = Item(list, "D", 600.0f); // wider than the list: a row of its own
    Node* e = Item(list, "E", 50.0f, 80.0f);
    Node* hidden = Item(list, "Hidden", 50.0f);
    // An inactive child takes no room: it must add neither a width nor a gap to the row of E.
    hidden->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list);

    EXPECT_EQ(TopLeftInParent(a), (Vector2{15.0f, 5.0f}));
    EXPECT_EQ(TopLeftInParent(b), (Vector2{225.0f, 5.0f}));
    EXPECT_EQ(TopLeftInParent(c), (Vector2{15.0f, 75.0f}));
    EXPECT_EQ(TopLeftInParent(d), (Vector2{15.0f, 145.0f}));
    // D overfills its row, so E starts a new one at 5 + 3 * (50 + 20) = 215.
    EXPECT_EQ(TopLeftInParent(e), (Vector2{15.0f, 215.0f}));
    // The width comes from the widest row, D's 600, plus 30 of padding, even though the list
    // itself is only 500 wide.
    EXPECT_EQ(flow->PreferredSize(), (Vector2{630.0f, 5 + 50 + 20 + 50 + 20 + 50 + 20 + 80 + 5.0f}));

    // Centred rows, items at the top of their row.
    flow->childAlignment = TextAnchor::UpperCenter;
    d->SetActive(false);
    e->SetParent(list, 2); // A B E | C
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    EXPECT_EQ(TopLeftInParent(a), (Vector2{15.0f, 5.0f})); // 200 + 10 + 200 + 10 + 50 fills the row exactly
    EXPECT_EQ(TopLeftInParent(e), (Vector2{435.0f, 5.0f}));
    // The first row is as high as its tallest item, E with 80, so C starts at 5 + 80 + 20 = 105.
    // Its 61 are centred in the inner 470, after the left padding.
    EXPECT_EQ(TopLeftInParent(c), (Vector2{15.0f + (470.0f - 61.0f) / 2, 105.0f}));
}

TEST(LayoutGroups, VerticalListWithFitterAndGridColumns) {
    UiScene scene;
    Node* column = UiBuild::CreateNode(nullptr, "Column", {0.5f, 0.5f}, {}, {300.0f, 10.0f});
    auto* vertical = column->AddComponent<VerticalLayoutGroup>();
    vertical->spacing = 8.0f;
    vertical->padding.top = 12.0f;
    vertical->childControlWidth = true;
    column->AddComponent<ContentSizeFitter>();
    Node* first = Item(column, "First", 100.0f, 40.0f);
    Node* second = Item(column, "Second", 100.0f, 60.0f);
    auto* text = UiBuild::CreateText(column, "Label", "one two three four five six seven", 40, Color::Black(),
                                     TextAnchor::UpperLeft, {0.0f, 1.0f}, {}, {300.0f, 10.0f});
    // The label was made 10 high. Its own fitter gives it the height of its wrapped text, which
    // the column's height below depends on.
    text->GetNode().AddComponent<ContentSizeFitter>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    // 12 of padding, 40 for the first item and 8 of spacing.
    EXPECT_EQ(TopLeftInParent(second), (Vector2{0.0f, 60.0f}));
    EXPECT_FLOAT_EQ(RectLayout::Size(*first).x, 300.0f); // stretched across
    const float textHeight = text->PreferredHeight();
    EXPECT_GT(textHeight, 48.0f); // wrapped onto more than one line
    EXPECT_FLOAT_EQ(RectLayout::Size(*column).y, 12.0f + 40.0f + 8.0f + 60.0f + 8.0f + textHeight);

    Node* grid = UiBuild::CreateNode(nullptr, "Grid", {0.5f, 0.5f}, {}, {350.0f, 400.0f});
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->cellSize = {100.0f, 100.0f};
    cells->spacing = {10.0f, 10.0f};
    std::vector<Node*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(Item(grid, "Cell" + std::to_string(i), 1.0f));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    // Three cells and two gaps take 320, while a fourth would need 430.
    EXPECT_EQ(TopLeftInParent(items[2]), (Vector2{220.0f, 0.0f})); // three fit in 350
    EXPECT_EQ(TopLeftInParent(items[3]), (Vector2{0.0f, 110.0f}));
    cells->constraintCount = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    // With two columns, index 4 opens the third row, two steps of 100 + 10 down.
    EXPECT_EQ(TopLeftInParent(items[4]), (Vector2{0.0f, 220.0f}));
}
