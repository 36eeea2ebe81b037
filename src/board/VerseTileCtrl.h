#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

#include <string_view>
#include <vector>

class Node;

// The flying copy of a found verse word: it flies from the word bubble to
// its token in the verse line and reveals the token on arrival.
class VerseTileCtrl : public Component {
public:
    static constexpr const char* kTypeName = "VerseTileCtrl";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr float kFlightSeconds = 0.4f;

    Node* CurVerse = nullptr;
    std::vector<Vector2> flightPath; // the flight: from the bubble to the token

    // Flies a copy of `verse`'s word from (x, y) onto it in 0.4 s and reveals the
    // token on arrival; a flight still under way lands (and reveals its token) at
    // once first. (x, y) is the start in canvas points; z is kept for the
    // engine's three-axis calls. Nothing happens without a token.
    void MoveVerse(float x, float y, float z, Node* verse);

private:
    void Arrive();
};
