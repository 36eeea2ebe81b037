/*
 * Builds subscription store ids from a base name and the game's language type.
 */
#include "store/GameIAPManager.h"

#include "progression/GameManager.h"

std::string GameIAPManager::IAPID::ForBase(const std::string& base) {
    static const char* const suffixes[] = {"", ".de", ".fr", ".es", ".newbible"};
    const int type = GameManager::Instance().getLanguageType();
    // Guards the five suffixes: type 0 adds nothing, type 2 turns "month" into "month.fr", and
    // type 5 gives an empty id.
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
