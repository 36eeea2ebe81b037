#pragma once

#include "board/LevelRecord.h"
#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

// The player's persistent state: one typed accessor per value kept in the
// settings store, first-start defaults, migrations of older data, and the
// running level's record.
class CurrentGameData : public Component {
public:
    static constexpr const char* kTypeName = "CurrentGameData";
    std::string_view TypeName() const override { return kTypeName; }

    // ---- The running level (level loading; CurrentGameDataLevel.cpp) ----
    // The level record being played.
    static LevelRecord gameData;
    // Theme words of the running level not found yet.
    static std::vector<ThemeWordObject> themeWordListRemain;
    // The level asset as loaded, kept until the next load.
    LevelRecord gameDataTem;
    // Loads level `level` (1-based) of the running edition into a new record.
    void ReadEditLevel(int level);
    // ---- end of the running level ----
};
