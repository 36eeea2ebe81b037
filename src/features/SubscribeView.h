#pragma once

#include "platform/Component.h"

class CurrentGameData;
class GameManager;

// The subscription page. For now start-up's daily subscriber reward; the
// page itself builds on it.
class SubscribeView : public Component {
public:
    static constexpr const char* kTypeName = "SubscribeView";
    std::string_view TypeName() const override { return kTypeName; }

    CurrentGameData* playerData = nullptr;
    GameManager* gameManager = nullptr;

    // A subscriber gets the day's coins once a day.
    void DisplaySubsPanel();
};
