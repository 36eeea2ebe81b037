#pragma once

#include "platform/Component.h"

#include <filesystem>

// The progress save of an unfinished level: "UnlockSave.json" for the newest
// level and "PreGameSave.json" for a replayed one, in the private folder.
class SaveCurrentLevelData : public Component {
public:
    static constexpr const char* kTypeName = "SaveCurrentLevelData";
    std::string_view TypeName() const override { return kTypeName; }

    static std::filesystem::path UnlockSaveFile();
    static std::filesystem::path PreGameSaveFile();

    // Deletes both save files (a missing file is fine).
    static void ClearText();
};
