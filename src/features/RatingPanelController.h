#pragma once

#include "platform/Component.h"

#include <string_view>

class CurrentGameData;
class Node;

// Decides when to ask the player to rate the game after a won level. For
// now it counts the won levels; the popup and its decision build on it, and
// until the popup exists it never appears.
class RatingPanelController : public Component {
public:
    static constexpr const char* kTypeName = "RatingPanelController";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr const char* NeedRate = "RatingPanelController.NeedRate";
    static constexpr const char* HasShowRate = "RatingPanelController.HasShowRate";
    static constexpr const char* ContinuePlayCountSinceLastRate =
        "RatingPanelController.ContinuePlayCountSinceLastRate";

    Node* RatingPanelRef = nullptr;
    CurrentGameData* playerData = nullptr;
    int finishedGames = 0; // calls of OnPlayerFinishGame in this run

    // A level was won: after the first prompt, counts towards the next one.
    void OnPlayerFinishGame();
    // Whether the popup appeared (never while there is no popup).
    bool HandleRatingPanel();
};
