#include "store/GameIAPManager.h"

#include "services/PlayerProgress.h"

std::string GameIAPManager::IAPID::ForBase(const std::string& base) {
    static const char* const suffixes[] = {"", ".de", ".fr", ".es", ".newbible"};
    const PlayerProgress* progress = PlayerProgress::Running();
    const int type = progress != nullptr ? progress->getLanguageType() : 0;
    if (type < 0 || type > 4) {
        return "";
    }
    return "com.word.quillery.crossword." + base + suffixes[type];
}

std::string GameIAPManager::IAPID::SubsIDMonth() {
    return ForBase("month");
}
std::string GameIAPManager::IAPID::SubsIDYear() {
    return ForBase("year");
}
