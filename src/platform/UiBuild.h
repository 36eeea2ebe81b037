#pragma once

#include "platform/Color.h"
#include "platform/Text.h"
#include "platform/Vector2.h"

#include <string>

class Node;
class Image;
class Button;
class Canvas;

// Small builders for interface templates: a node with the usual components,
// placed by anchor, pivot, position and size.
namespace UiBuild {
// A full-screen canvas layer at `sortingOrder`, a child of the scene root.
Canvas* CreateCanvas(const std::string& name, int sortingOrder);
Node* CreateNode(Node* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// A node that fills its parent (less `inset` on every side).
Node* CreateFill(Node* parent, const std::string& name, float inset = 0.0f);
Image* CreateImage(Node* parent, const std::string& name, Color color, Vector2 anchor, Vector2 position, Vector2 size,
                   float cornerRadius = 0.0f);
Text* CreateText(Node* parent, const std::string& name, const std::string& text, int fontSize, Color color,
                 TextAnchor alignment, Vector2 anchor, Vector2 position, Vector2 size);
// A rounded button with a centred label child named "Text".
Button* CreateButton(Node* parent, const std::string& name, const std::string& label, Color color, Vector2 anchor,
                     Vector2 position, Vector2 size);
} // namespace UiBuild
