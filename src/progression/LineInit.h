#pragma once

#include "platform/Component.h"

#include <map>
#include <string_view>

class LevelMap;
class LevelInit;

// One line segment of the map: a stretch of path with ten level buttons.
class LineInit : public Component {
public:
    static constexpr const char* kTypeName = "LineInit";
    std::string_view TypeName() const override { return kTypeName; }

    LevelMap* levelMap = nullptr;

    // Shows the segment in line style `style` with levels `startLevel`..+9: done below
    // `nowLevel`, current at it (with the ring), locked beyond.
    void LineInitialization(int startLevel, int nowLevel, int style);
};
