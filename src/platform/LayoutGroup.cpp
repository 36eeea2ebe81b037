/*
 * Arranges the children of a group in a line, a grid or wrapped rows, and sizes nodes to their
 * content. SetLayout measures the group's rectangle and its children, then writes each child's
 * anchors, size and position through PlaceChild; PreferredSize does similar sums without moving
 * anything. Enabled groups and fitters sit in one registry, which ForceRebuildLayoutImmediate
 * filters by root and goes through from the inside out, then back in. AreaSize must run before
 * ChildSize, because it stores the placement that ChildSize reads.
 */
#include "platform/LayoutGroup.h"

#include "platform/Node.h"
#include "platform/RectLayout.h"

#include <algorithm>
#include <cmath>

std::vector<Node*> LayoutGroup::LaidOutChildren() const {
    std::vector<Node*> children;
    for (const auto& child : GetNode().Children()) {
        // Tests the child's own flag, so hidden children leave no gap in the layout.
        if (!child->ActiveSelf() || child->IsDestroyed()) {
            continue;
        }
        if (const auto* element = child->GetComponent<LayoutElement>(); element != nullptr && element->ignoreLayout) {
            continue;
        }
        children.push_back(child.get());
    }
    return children;
}

Vector2 LayoutGroup::AreaSize() const {
    // Kept for the ChildSize calls that follow; it goes stale once the group's own rectangle
    // changes.
    placement_ = RectLayout::PlacementOf(GetNode());
    return placement_.local.Size();
}

Vector2 LayoutGroup::ChildSize(Node& child) const {
    // The size is as seen in the group, scale included: 100 wide at scale 0.5 counts as 50. A
    // preferred size replaces it unscaled, and a negative one means that none is set, so 0 is a
    // real size.
    Vector2 size = RectLayout::PlaceChild(placement_, child.Rect()).local.Size().Scaled(child.Rect().localScale);
    if (const auto* element = child.GetComponent<LayoutElement>()) {
        if (element->preferredWidth >= 0.0f) {
            size.x = element->preferredWidth;
        }
        if (element->preferredHeight >= 0.0f) {
            size.y = element->preferredHeight;
        }
    }
    return size;
}

void LayoutGroup::PlaceChild(Node& child, float x, float yFromTop, Vector2 size) const {
    // Children of groups are anchored at the top-left and placed by their pivot.
    RectTransform& rect = child.Rect();
    const Vector2 scale = rect.localScale;
    // Undoes the scale counted in ChildSize: to show 50 at scale 0.5, the rectangle must be 100. A
    // scale of 0 keeps the size as given and avoids dividing by zero.
    const Vector2 unscaled{scale.x != 0 ? size.x / scale.x : size.x, scale.y != 0 ? size.y / scale.y : size.y};
    // With both anchors on one point, sizeDelta is the full size and no longer depends on the
    // parent's size.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {0.0f, 1.0f};
    rect.sizeDelta = unscaled;
    // Positions count upwards from the top-left anchor, so the distance from the top turns
    // negative. For x 10, top 20, size 100 by 40 and a pivot of 0.5 in both directions, this gives
    // (60, -40).
    rect.anchoredPosition = {x + size.x * rect.pivot.x, -yFromTop - size.y * (1.0f - rect.pivot.y)};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const Vector2 area = AreaSize();
    const Vector2 inner{area.x - padding.left - padding.right, area.y - padding.top - padding.bottom};
    const auto children = LaidOutChildren();
    std::vector<Vector2> sizes;
    float total = 0.0f;
    for (Node* child : children) {
        Vector2 size = ChildSize(*child);
        // The control flags act only across the line, where the child is stretched to the inner
        // size; along it children keep their own size.
        if (vertical_ && childControlWidth) {
            size.x = inner.x;
        }
        if (!vertical_ && childControlHeight) {
            size.y = inner.y;
        }
        sizes.push_back(size);
        total += vertical_ ? size.y : size.x;
    }
    // Without this check size() - 1 would wrap round to a huge number for an empty group.
    if (!children.empty()) {
        total += spacing * static_cast<float>(children.size() - 1);
    }
    // The free space is shared out by the alignment factor: 300 inside, 200 used and a factor of
    // 0.5 start the line at 50. Children that overflow make this negative, so the line can begin
    // before the padding.
    float along = vertical_ ? (inner.y - total) * AlignmentFactorY() : (inner.x - total) * AlignmentFactorX();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = sizes[i];
        if (vertical_) {
            const float x = padding.left + (inner.x - size.x) * AlignmentFactorX();
            PlaceChild(*children[i], x, padding.top + along, size);
            along += size.y + spacing;
        } else {
            const float y = padding.top + (inner.y - size.y) * AlignmentFactorY();
            PlaceChild(*children[i], padding.left + along, y, size);
            along += size.x + spacing;
        }
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    // Called for the placement it stores, which ChildSize needs; the size itself is not used.
    AreaSize();
    float along = 0.0f;
    float across = 0.0f;
    const auto children = LaidOutChildren();
    for (Node* child : children) {
        const Vector2 size = ChildSize(*child);
        along += vertical_ ? size.y : size.x;
        // Takes the children's own sizes and ignores the control flags, so a stretched child does
        // not make the group ask for the width it already has.
        across = std::max(across, vertical_ ? size.x : size.y);
    }
    if (!children.empty()) {
        along += spacing * static_cast<float>(children.size() - 1);
    }
    const Vector2 pad{padding.left + padding.right, padding.top + padding.bottom};
    return vertical_ ? Vector2{across, along} + pad : Vector2{along, across} + pad;
}

int GridLayoutGroup::Columns(float width, int count) const {
    if (constraintCount > 0) {
        return constraintCount;
    }
    const float inner = width - padding.left - padding.right;
    // n cells have n - 1 gaps, so one gap is added to the width before dividing by cell plus gap.
    // Inside 320 with cells of 100 and gaps of 10, 330 / 110 gives 3. The small extra keeps
    // rounding from losing a column that fits exactly.
    const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    // At least one column, because callers divide by the result; the inner max keeps the clamp
    // bounds in order when there are no children.
    return std::clamp(fit, 1, std::max(1, count));
}

void GridLayoutGroup::SetLayout() {
    const Vector2 area = AreaSize();
    const auto children = LaidOutChildren();
    const int columns = Columns(area.x, static_cast<int>(children.size()));
    // Fewer children than columns form a narrower block, and this is what gets aligned rather than
    // the full set of columns.
    const int usedColumns = std::min(columns, static_cast<int>(children.size()));
    // Division rounded up: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int rows = children.empty() ? 0 : (static_cast<int>(children.size()) + columns - 1) / columns;
    const Vector2 block{usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x,
                        rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    const float startX = padding.left + (area.x - padding.left - padding.right - block.x) * AlignmentFactorX();
    const float startY = padding.top + (area.y - padding.top - padding.bottom - block.y) * AlignmentFactorY();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1, both counted from
        // 0.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        PlaceChild(*children[i], startX + column * (cellSize.x + spacing.x), startY + row * (cellSize.y + spacing.y),
                   cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize() {
    const auto children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    // The column count comes from the present width, so the height returned belongs to that width.
    const int columns = Columns(AreaSize().x, count);
    const int used = std::min(columns, count);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    return {padding.left + padding.right + used * cellSize.x + std::max(0, used - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

std::vector<FlowLayoutGroup::Row> FlowLayoutGroup::Rows(float innerWidth) const {
    std::vector<Row> rows;
    for (Node* child : LaidOutChildren()) {
        const Vector2 size = ChildSize(*child);
        // The first child of a row is taken whatever its width, so one that is too wide gets a row
        // and no row stays empty. For an inner width of 100 and spacing of 10, widths 40 and 50
        // fill a row exactly, and a following 30 starts the next.
        if (rows.empty() ||
            (!rows.back().items.empty() && rows.back().width + SpacingX + size.x > innerWidth + 0.001f)) {
            rows.emplace_back();
        }
        Row& row = rows.back();
        row.width += (row.items.empty() ? 0.0f : SpacingX) + size.x;
        row.height = std::max(row.height, size.y);
        row.items.push_back(child);
    }
    return rows;
}

void FlowLayoutGroup::SetLayout() {
    const Vector2 area = AreaSize();
    const float innerWidth = area.x - padding.left - padding.right;
    const auto rows = Rows(innerWidth);
    float total = 0.0f;
    for (const Row& row : rows) {
        total += row.height;
    }
    total += rows.empty() ? 0.0f : SpacingY * static_cast<float>(rows.size() - 1);
    float y = padding.top + (area.y - padding.top - padding.bottom - total) * AlignmentFactorY();
    for (const Row& row : rows) {
        // Each row is aligned by its own width, so a short last row can be centred under the
        // longer ones.
        float x = padding.left + (innerWidth - row.width) * AlignmentFactorX();
        for (Node* item : row.items) {
            // Measured before this item is moved and against the same stored placement, so it
            // matches the size that Rows counted.
            const Vector2 size = ChildSize(*item);
            PlaceChild(*item, x, y + (row.height - size.y) * AlignmentFactorY(), size);
            x += size.x + SpacingX;
        }
        y += row.height + SpacingY;
    }
}

Vector2 FlowLayoutGroup::PreferredSize() {
    const Vector2 area = AreaSize();
    const auto rows = Rows(area.x - padding.left - padding.right);
    Vector2 size{0.0f, 0.0f};
    for (const Row& row : rows) {
        // The widest row as wrapped now, not the width that all children would need in a single
        // row.
        size.x = std::max(size.x, row.width);
        size.y += row.height;
    }
    size.y += rows.empty() ? 0.0f : SpacingY * static_cast<float>(rows.size() - 1);
    return size + Vector2{padding.left + padding.right, padding.top + padding.bottom};
}

void ContentSizeFitter::Fit() {
    Node& node = GetNode();
    // With neither a group nor a text on the node, its present size is what gets written back.
    Vector2 wanted = RectLayout::Size(node);
    // An active group wins over a text on the same node; a disabled one lets the text decide. Both
    // axes are measured before either is set.
    if (auto* group = node.GetComponent<LayoutGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
        wanted = group->PreferredSize();
    } else if (auto* text = node.GetComponent<Text>()) {
        wanted = {text->PreferredWidth(), text->PreferredHeight()};
    }
    if (fitWidth) {
        RectLayout::SetSizeWithCurrentAnchors(node, 0, wanted.x);
    }
    if (fitHeight) {
        RectLayout::SetSizeWithCurrentAnchors(node, 1, wanted.y);
    }
}

namespace LayoutRebuilder {
namespace {
// Only nodes with a group or a fitter take part, so a frame's layout pass costs
// nothing for the rest of the scene.
std::vector<Component*>& Registered() {
    static std::vector<Component*> components;
    return components;
}

int Depth(const Node* node) {
    // Counts up to the top of the scene, not to the root of a rebuild; only the order between
    // nodes matters.
    int depth = 0;
    for (; node != nullptr; node = node->Parent()) {
        ++depth;
    }
    return depth;
}
} // namespace

void ForceRebuildLayoutImmediate(Node& root) {
    std::vector<std::pair<int, Node*>> nodes;
    for (Component* component : Registered()) {
        Node* node = &component->GetNode();
        if (!node->ActiveInHierarchy() || node->IsDestroyed() || (node != &root && !node->IsDescendantOf(&root))) {
            continue;
        }
        // A node with both a group and a fitter is registered twice but must be laid out once per
        // pass.
        if (std::none_of(nodes.begin(), nodes.end(), [node](const auto& entry) { return entry.second == node; })) {
            nodes.emplace_back(Depth(node), node);
        }
    }
    if (nodes.empty()) {
        return;
    }
    // Innermost first: a fitter sizes its node (its width decides where a flow
    // wraps), then the group places within it, so outer groups see final sizes.
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, node] : nodes) {
        if (auto* fitter = node->GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->IsActiveAndEnabled()) {
            fitter->Fit();
        }
        if (auto* group = node->GetComponent<LayoutGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
            group->SetLayout();
        }
    }
    // Widths an outer group hands down change where inner groups wrap: place again from the top.
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Only groups run again; the sizes that fitters chose in the first pass are not measured anew.
    for (const auto& [depth, node] : nodes) {
        if (auto* group = node->GetComponent<LayoutGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
            group->SetLayout();
        }
    }
}

void Register(Component* component) {
    Registered().push_back(component);
}
void Unregister(Component* component) {
    // Removes every entry of this component, and does nothing if there is none.
    std::erase(Registered(), component);
}
} // namespace LayoutRebuilder

void LayoutGroup::OnEnable() {
    // The registry holds bare pointers, so OnDisable has to run before the component is destroyed,
    // or the next rebuild would follow a dead one.
    LayoutRebuilder::Register(this);
}
void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
}
void ContentSizeFitter::OnEnable() {
    // Fitters register on their own account, so a text node without any group is still sized in a
    // rebuild.
    LayoutRebuilder::Register(this);
}
void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(this);
}
