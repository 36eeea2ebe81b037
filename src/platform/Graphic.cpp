/*
 * Works out what a graphic shows in a frame and where it can be hit. Image::Emit takes the layer's
 * placement, alpha and clip from the visit, adjusts the local rectangle and the visible part of
 * the picture together, and adds at most one command to the draw list. Its early returns come
 * before the command is added, so something invisible leaves no entry behind.
 */
#include "platform/Graphic.h"

#include "platform/Node.h"
#include "platform/Sprites.h"

#include <algorithm>

// Tests the layer's whole rectangle and looks at neither color nor alpha.
bool Graphic::Hits(Vector2 canvasPoint, const LayerVisit& visit) const {
    return visit.CanvasRect().Contains(canvasPoint);
}

Color Graphic::DrawColor(const LayerVisit& visit) const {
    Color drawn = color * tint;
    drawn.a *= visit.alpha;
    return drawn;
}

void Graphic::ApplyClip(DrawCommand& command, const LayerVisit& visit) {
    command.clipped = visit.clipped;
    if (visit.clipped) {
        command.clip = visit.clip;
    }
}

// Returns false and leaves the layout untouched when the sprite is unknown or has no size.
bool Image::SetNativeSize() {
    const Sprites::SpriteInfo* info = Sprites::Find(sprite);
    if (info == nullptr || info->width <= 0 || info->height <= 0) {
        return false;
    }
    RectTransform& rect = GetNode().Rect();
    // The anchors are brought together so that they no longer span an area, and the picture's size
    // then goes into sizeDelta.
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = {static_cast<float>(info->width), static_cast<float>(info->height)};
    return true;
}

void Image::Emit(DrawList& list, const LayerVisit& visit) const {
    const Color drawn = DrawColor(visit);
    if (drawn.a <= 0.0f) {
        return;
    }
    Rect local = visit.placement.local;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    const Sprites::SpriteInfo* info = nullptr;
    if (!sprite.empty()) {
        info = Sprites::Find(sprite);
        // A named sprite that cannot be found draws nothing, while an empty name draws a plain
        // quad.
        if (info == nullptr) {
            return;
        }
        if (preserveAspect && info->width > 0 && info->height > 0 && local.width > 0 && local.height > 0) {
            const float pictureAspect = static_cast<float>(info->width) / static_cast<float>(info->height);
            // The largest size of the picture's shape that fits, centred: a 200 by 100 picture in
            // a 100 by 100 rectangle becomes 100 by 50, moved by 25 in y. This takes precedence
            // over coverAspect.
            const float fitted = std::min(local.width, local.height * pictureAspect);
            const Vector2 size{fitted, fitted / pictureAspect};
            local = {local.x + (local.width - size.x) * 0.5f, local.y + (local.height - size.y) * 0.5f, size.x, size.y};
        } else if (coverAspect && info->width > 0 && info->height > 0 && local.width > 0 && local.height > 0) {
            const float pictureAspect = static_cast<float>(info->width) / static_cast<float>(info->height);
            const float rectAspect = local.width / local.height;
            // Here the rectangle stays and the picture is cropped evenly. A square picture in a
            // 200 by 100 rectangle shows the middle half of its height, with uv.y 0.25 and
            // uv.height 0.5.
            if (rectAspect > pictureAspect) {
                uv.height = pictureAspect / rectAspect; // cut the top and bottom
                uv.y = (1.0f - uv.height) * 0.5f;
            } else {
                uv.width = rectAspect / pictureAspect; // cut the sides
                uv.x = (1.0f - uv.width) * 0.5f;
            }
        }
    }
    if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) {
            return;
        }
        // The rectangle and the picture are cut by the same share, so a fill uncovers the picture
        // without squeezing it. At a quarter of a width of 200 with origin 1, x moves by 150 and
        // uv.x becomes 0.75.
        if (fillMethod == FillMethod::Horizontal) {
            const float shown = local.width * amount;
            if (fillOrigin == 1) {
                local.x += local.width - shown;
                uv.x = 1.0f - amount;
            }
            local.width = shown;
            uv.width = amount;
        } else {
            const float shown = local.height * amount;
            if (fillOrigin == 1) {
                local.y += local.height - shown;
            } else {
                uv.y = 1.0f - amount; // uv rows run from the top of the picture
            }
            local.height = shown;
            uv.height = amount;
        }
    }
    DrawCommand& command = list.Add(info != nullptr ? DrawKind::Sprite : DrawKind::Quad);
    command.rect = visit.placement.toCanvas.Apply(local);
    command.color = drawn;
    command.uv = uv;
    if (info != nullptr) {
        command.resource = sprite;
    } else {
        // The radius is in local units and needs scaling to the canvas. The smaller axis scale is
        // used when they differ, and its absolute value keeps a mirrored layer's radius from
        // turning negative.
        command.cornerRadius = cornerRadius * std::min(std::abs(visit.placement.toCanvas.scale.x),
                                                       std::abs(visit.placement.toCanvas.scale.y));
    }
    ApplyClip(command, visit);
}
