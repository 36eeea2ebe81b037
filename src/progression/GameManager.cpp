#include "progression/GameManager.h"

int GameManager::getLanguageTypeNoBible() const { return languageType == 4 ? 0 : languageType; }

std::string GameManager::LanguageFolder(int type) {
    switch (type) {
    case 0:
        return "English";
    case 1:
        return "German";
    case 2:
        return "French";
    case 3:
        return "Spanish";
    case 4:
        return "Bible";
    default:
        return "";
    }
}

std::string GameManager::getLanguageTypePath() const { return LanguageFolder(languageType); }
