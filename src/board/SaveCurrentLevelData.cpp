#include "board/SaveCurrentLevelData.h"

#include "platform/Files.h"
#include "platform/Log.h"

std::filesystem::path SaveCurrentLevelData::UnlockSaveFile() {
    return Files::PrivateFolder() / "UnlockSave.json";
}
std::filesystem::path SaveCurrentLevelData::PreGameSaveFile() {
    return Files::PrivateFolder() / "PreGameSave.json";
}

void SaveCurrentLevelData::ClearText() {
    for (const auto& file : {UnlockSaveFile(), PreGameSaveFile()}) {
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) {
            Log::Line("SaveCurrentLevelData", "could not delete " + file.string() + ": " + error.message());
        }
    }
}
