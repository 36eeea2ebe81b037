#pragma once

#include "platform/Component.h"

#include <string_view>

class Animator;
class GameManager;
class Node;

// The win panel's Bible flight: after a new level in the Bible edition a
// small book flies from the score down onto the panel's Bible button, which
// then glows and pulses. The component sits on the flying object.
class BibleBookFlight : public Component {
public:
    static constexpr const char* kTypeName = "BibleBookFlight";
    std::string_view TypeName() const override { return kTypeName; }
    GameManager* gameManager = nullptr;
    static constexpr float kFlightSeconds = 1.2f;
    // The flight starts half a world unit below its start point; a world unit
    // is a tenth of the reference canvas's height (192 canvas units).
    static constexpr float kWorldUnit = 192.0f;
    static constexpr float kStartDrop = 0.5f * kWorldUnit;

    Node* StartPoint = nullptr; // where the flight starts
    Node* DesPoint = nullptr;   // where it lands (the Bible button)
    Node* Effect = nullptr;     // shown on arrival
    // Fired with "Play" on arrival (the Bible button's pulse); the effect's own
    // animator when unset.
    Animator* animator = nullptr;

    // Hides the arrival effect (each time the win panel opens).
    void ResetBibleMove();
    // Bible edition only: flies the object from StartPoint to DesPoint in 1.2 s.
    void moveBibleCashMove();

    // Flights started and landed since launch (driver and tests).
    int flights = 0;
    int landings = 0;

private:
    void Arrive();
};
