#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

#include <string_view>
#include <vector>

// A reward coin on an authored path (the win panel's chapter-reward coins):
// it shows, flies along `des` in one second, shrinking, and hides again at
// its start with its size restored.
class RewardCoinFlight : public Component {
public:
    static constexpr const char* kTypeName = "RewardCoinFlight";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr float kSeconds = 1.0f;

    std::vector<Vector2> des; // canvas points of the path
    // Where the path ends when set (the coin counter, wherever the screen's shape put it).
    Node* desNode = nullptr;
    Vector2 oldPosition;
    bool becomingSmall = false;
    float delay = 0.0f; // not used
    int arrivals = 0;   // flights ended in this run

    void move();
    void OnMoveEnd();

protected:
    void Update() override;
    bool Resting() const override { return !becomingSmall; }
};
