#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

class Node;
class Text;

// The level map. For now it is built once per launch and shown by the home
// screen; the chapters, lines and level buttons build on it.
class ImageChange : public Component {
public:
    static constexpr const char* kTypeName = "ImageChange";
    std::string_view TypeName() const override { return kTypeName; }

    Node* ImageChangeParent = nullptr; // the map screen's root
    Text* moneyText = nullptr;         // the map's coin counter
    bool initiSuccess = false;
    int builds = 0;

    // Builds the map; a later call does nothing.
    void InitLevelMap();

    // Raised with the level number when the player enters a level from the map.
    static inline Event<int> SelectLevelEvent;
    // Enters level `level`: hides the map and raises SelectLevelEvent.
    void EnterGame(int level);
    // Refreshes the map when the player comes back from a level; the level shown.
    int shownLevel = 0;
    void updateLevel(int level);
};
