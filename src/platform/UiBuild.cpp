/*
 * Each builder creates a node, places its rectangle and then adds and fills the components. The
 * larger builders stack on the smaller ones: a button is an image with a filled child for its
 * label.
 */
#include "platform/UiBuild.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/Widgets.h"

namespace UiBuild {
Canvas* CreateCanvas(const std::string& name, int sortingOrder) {
    Node* node = Node::Create(name);
    RectLayout::Stretch(node->Rect());
    auto* canvas = node->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Node* CreateNode(Node* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    Node* node = Node::Create(name, parent);
    // The pivot is the middle of the node, so `position` places its centre relative to the anchor.
    RectLayout::Anchor(node->Rect(), anchor, {0.5f, 0.5f}, position, size);
    return node;
}

Node* CreateFill(Node* parent, const std::string& name, float inset) {
    Node* node = Node::Create(name, parent);
    RectLayout::Stretch(node->Rect());
    // On a stretched rectangle this is the difference from the parent's size: an inset of 10 gives
    // -20, so a parent 200 wide leaves 180.
    node->Rect().sizeDelta = {-2.0f * inset, -2.0f * inset};
    return node;
}

Image* CreateImage(Node* parent, const std::string& name, Color color, Vector2 anchor, Vector2 position, Vector2 size,
                   float cornerRadius) {
    Node* node = CreateNode(parent, name, anchor, position, size);
    auto* image = node->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

Text* CreateText(Node* parent, const std::string& name, const std::string& text, int fontSize, Color color,
                 TextAnchor alignment, Vector2 anchor, Vector2 position, Vector2 size) {
    Node* node = CreateNode(parent, name, anchor, position, size);
    auto* label = node->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

Button* CreateButton(Node* parent, const std::string& name, const std::string& label, Color color, Vector2 anchor,
                     Vector2 position, Vector2 size) {
    // Half the height as corner radius makes the short ends round: 40 for a button 80 high.
    Image* image = CreateImage(parent, name, color, anchor, position, size, size.y * 0.5f);
    auto* button = image->GetNode().AddComponent<Button>();
    button->targetGraphic = image;
    Node* textNode = CreateFill(&image->GetNode(), "Text");
    auto* text = textNode->AddComponent<Text>();
    text->text = label;
    // The label scales with the height and is cut to a whole number: 80 * 0.42 = 33.6 becomes 33.
    text->fontSize = static_cast<int>(size.y * 0.42f);
    text->fontStyle = FontStyle::Bold;
    text->color = Color::White();
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    return button;
}
} // namespace UiBuild
