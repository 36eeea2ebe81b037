#pragma once

#include "platform/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CurrentGameData;
class GameManager;
class LevelMap;
class LevelButtonCtrl;
class Node;
class ScrollRect;

// The chapter list of the map's bottom bar: one card per chapter, with the
// player's progress through the current one.
class MapInit : public Component {
public:
    static constexpr const char* kTypeName = "MapInit";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr float kCardHeight = 300.0f;
    static constexpr float kCardSpacing = 10.0f;

    std::function<Node*(Node*)> mapPre; // the card template
    Node* mapsImage = nullptr;          // the list's content
    ScrollRect* mapScroll = nullptr;
    LevelMap* levelMap = nullptr;
    LevelButtonCtrl* levelButtonCtrl = nullptr;
    CurrentGameData* playerData = nullptr;
    GameManager* gameManager = nullptr;
    std::vector<Node*> cards;

    void displayMap();
    void exitMap();
    // A card was chosen: scroll the map to its chapter and close the list.
    void mapClick(int chapterNumber);
    bool Shown() const;

protected:
    void Awake() override;
};
