#include "board/Thumb.h"

#include "board/GridBuilder.h"
#include "board/TileCtrl.h"
#include "board/WordGame.h"
#include "platform/Node.h"

#include <algorithm>
#include <cmath>

Thumb* Thumb::Create(Node* parent, WordGame* game) {
    Node* node = Node::Create("Thumb", parent);
    node->Rect().sizeDelta = {kFingertip, kFingertip};
    auto* thumb = node->AddComponent<Thumb>();
    thumb->game = game;
    thumb->horizontalArea = node->AddComponent<BoxCollider2D>();
    thumb->horizontalArea->size = {kFingertip, kFingertip};
    thumb->verticalArea = node->AddComponent<BoxCollider2D>();
    thumb->verticalArea->size = {0.0f, 0.0f};
    thumb->EnableCollider(false);
    return thumb;
}

void Thumb::Start() {
    if (game != nullptr && game->grid != nullptr) {
        GetNode().Rect().anchoredPosition = {-game->grid->ScreenWidth, -game->grid->ScreenHeight};
    }
}

bool Thumb::Resting() const {
    return game == nullptr || GetNode().Rect().anchoredPosition == game->touch;
}

void Thumb::FixedUpdate() {
    if (game != nullptr) {
        GetNode().Rect().anchoredPosition = game->touch;
    }
}

void Thumb::EnableCollider(bool on) {
    horizontalArea->SetEnabled(on);
    verticalArea->SetEnabled(on);
    if (!on || game == nullptr || game->selectedTile == nullptr) {
        if (on) {
            horizontalArea->size = {kFingertip, kFingertip};
            horizontalArea->offset = {};
            verticalArea->size = {};
            verticalArea->offset = {};
        }
        return;
    }
    // The distances are measured at this call only, so the bar keeps its shape while the finger
    // moves on, until the next call.
    const Vector2 anchor = game->selectedTile->GetNode().Rect().anchoredPosition;
    const Vector2 at = GetNode().Rect().anchoredPosition;
    lengthX = anchor.x - at.x;
    lengthY = anchor.y - at.y;
    // The bar is at least a fingertip long: a finger exactly in line with the
    // first tile would otherwise reach nothing at all.
    if (std::abs(lengthX) < std::abs(lengthY)) {
        // A finger 10 across and 200 down from the tile gets a horizontal bar 24 long, shifted 5
        // toward the tile's column.
        horizontalArea->size = {std::max(std::abs(lengthX), kFingertip), 1.0f};
        horizontalArea->offset = {lengthX * 0.5f, 0.0f};
        verticalArea->size = {};
        verticalArea->offset = {};
    } else {
        verticalArea->size = {1.0f, std::max(std::abs(lengthY), kFingertip)};
        verticalArea->offset = {0.0f, lengthY * 0.5f};
        horizontalArea->size = {};
        horizontalArea->offset = {};
    }
}

void Thumb::OnTriggerEnter2D(BoxCollider2D& other) {
    if (other.GetNode().Tag() != TileCtrl::kTag) {
        return;
    }
    auto* tile = other.GetNode().GetComponent<TileCtrl>();
    if (tile == nullptr || tile->touched) {
        return;
    }
    // Set before the click, so whatever HandleClick runs already sees the tile as touched.
    tile->touched = true;
    if (game != nullptr) {
        game->HandleClick(tile);
    }
}

void Thumb::OnTriggerExit2D(BoxCollider2D& other) {
    if (other.GetNode().Tag() != TileCtrl::kTag) {
        return;
    }
    if (auto* tile = other.GetNode().GetComponent<TileCtrl>()) {
        tile->touched = false;
    }
}
