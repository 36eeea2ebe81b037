#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

#include <string_view>

class CurrentGameData;
class GameManager;
class Node;

// The reminder dot on a Bible button: shown in the Bible edition while the
// newest verse has not been looked at (CurrentGameData::PropPointClicked false).
// It sits on the button and refreshes whenever the button is shown and when
// the flag changes.
class BibleRemindPoint : public Component {
public:
    static constexpr const char* kTypeName = "BibleRemindPoint";
    std::string_view TypeName() const override { return kTypeName; }

    Node* dot = nullptr;
    CurrentGameData* playerData = nullptr;
    GameManager* gameManager = nullptr;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Connection subscription_;
};
