#pragma once

#include "platform/Component.h"

#include <string_view>

class Node;

// The clue display of the prop-hint tool: the slots that show some letters of a
// findable word. The hint tools fill it; the board resets it after each word.
class PropHintUI : public Component {
public:
    static constexpr const char* kTypeName = "PropHintUI";
    std::string_view TypeName() const override { return kTypeName; }

    int LetterReviewd = 0;
    Node* panel = nullptr;

    // Level start, every found word, every shuffle: no letters shown, the panel hidden.
    void InitPropHintUI();
};
