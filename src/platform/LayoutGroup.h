#pragma once

#include "platform/Component.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/Vector2.h"

class Node;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Tells layout groups how big a child wants to be, or to leave it alone.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f; // -1: the child's own size
    float preferredHeight = -1.0f;
    std::string_view TypeName() const override { return "LayoutElement"; }
};

// Places the active children of its node. Groups are laid out again before
// every drawing and hit test; LayoutRebuilder does it at once when code needs
// the positions in the same frame.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // The size its children need (padding included), for a size fitter.
    virtual Vector2 PreferredSize() = 0;
    std::string_view TypeName() const override { return "LayoutGroup"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The children it places, in sibling order.
    std::vector<Node*> LaidOutChildren() const;
    // A child's wanted size: its LayoutElement, or its rectangle (scaled) inside this node.
    Vector2 ChildSize(Node& child) const;
    // This node's size, worked out once per layout pass.
    Vector2 AreaSize() const;
    // Puts a child's rectangle at (x, y) from the top-left of the parent with this size.
    void PlaceChild(Node& child, float x, float yFromTop, Vector2 size) const;
    float AlignmentFactorX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
    float AlignmentFactorY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

    mutable RectLayout::Placement placement_; // of this node, set when a pass starts
};

// A row (or, with `vertical`, a column) of children separated by `spacing`.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false; // stretch the children across the cross axis
    bool childControlHeight = false;

    void SetLayout() override;
    Vector2 PreferredSize() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string_view TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
};

// Cells of one size in rows from the top-left; `constraintCount` > 0 fixes the
// number of columns, otherwise as many as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int constraintCount = 0;

    void SetLayout() override;
    Vector2 PreferredSize() override;
    std::string_view TypeName() const override { return "GridLayoutGroup"; }

private:
    int Columns(float width, int count) const;
};

// Children of their own sizes left to right, wrapping to a new row when the
// next one would pass the right edge. Rows are aligned by childAlignment.
class FlowLayoutGroup : public LayoutGroup {
public:
    float SpacingX = 0.0f;
    float SpacingY = 0.0f;

    void SetLayout() override;
    Vector2 PreferredSize() override;
    std::string_view TypeName() const override { return "FlowLayoutGroup"; }

private:
    struct Row {
        std::vector<Node*> items;
        float width = 0.0f;
        float height = 0.0f;
    };
    std::vector<Row> Rows(float innerWidth) const;
};

// Sizes its node to what the layout group on it needs, per axis.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;
    void Fit();
    std::string_view TypeName() const override { return "ContentSizeFitter"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace LayoutRebuilder {
// Lays out every group in the subtree, innermost first, so sizes a fitter
// sets are known to the groups around it.
void ForceRebuildLayoutImmediate(Node& root);
// Groups and fitters announce themselves while they are enabled.
void Register(Component* component);
void Unregister(Component* component);
} // namespace LayoutRebuilder
