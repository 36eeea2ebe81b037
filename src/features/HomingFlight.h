#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Vector2.h"

#include <functional>
#include <string_view>

class Node;

// Homes an object onto a target each fixed step, closing a fixed share of
// the distance and shrinking it (flying letters, energy icons).
class HomingFlight : public Component {
public:
    static constexpr const char* kTypeName = "HomingFlight";
    std::string_view TypeName() const override { return kTypeName; }

    Node* ori = nullptr;
    Node* des = nullptr;
    Vector2 desPos;
    Vector2 oldlocalPosition;
    float time = 1.0f;
    float scaleSpeed = 1.0f;
    // -1: the mover's own object is destroyed on arrival.
    int Y = 1;
    float xchange = 0.0f;
    float ychange = 0.0f;
    std::function<void(bool)> m_FinishFly;

    void move(std::function<void(bool)> finished);
    // Destroys every child of the mover's object (earlier flights).
    void ClearObject();
    // Nothing in flight.
    bool Resting() const override;

protected:
    void FixedUpdate() override;

private:
    bool flying_ = false;
};

// A coin sent along a short tween path into (0) or out of (1) the piggy bank.
class PiggyCoinFlight : public Component {
public:
    static constexpr const char* kTypeName = "PiggyCoinFlight";
    std::string_view TypeName() const override { return kTypeName; }

    Node* des = nullptr;
    Node* screen = nullptr;
    Vector2 oldPosition;
    bool becomingSmall = false;
    int entrance = 0;
    Event<> PiggyCoinEndEvent;

    void PiggyMove(int i);
    bool Resting() const override { return !becomingSmall; }

protected:
    void Update() override;

private:
    void PiggyOnMoveEnd();
};
