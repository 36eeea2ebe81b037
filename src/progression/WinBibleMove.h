#pragma once

#include "platform/Component.h"

#include <string_view>

class Node;

// The win panel's Bible flight after a new level in the Bible edition. For
// now it hides its arrival effect and counts the flights asked for; the
// flight itself builds on it.
class WinBibleMove : public Component {
public:
    static constexpr const char* kTypeName = "WinBibleMove";
    std::string_view TypeName() const override { return kTypeName; }

    Node* StartPoint = nullptr; // where the flight starts
    Node* DesPoint = nullptr;   // where it lands (the Bible button)
    Node* Effect = nullptr;     // shown on arrival

    // Hides the arrival effect (each time the win panel opens).
    void ResetBibleMove();
    // Bible edition only: the flight from StartPoint to DesPoint.
    void moveBibleCashMove();

    int flights = 0; // flights asked for since launch
};
