/*
 * Switches the map screen's root node on and off around a level: EnterGame hides it, reports
 * statistics and hands the level number to SelectLevelEvent's subscribers, and updateLevel records
 * a level and shows the root again. InitLevelMap uses initiSuccess to let only its first call
 * count as a build.
 */
#include "progression/ImageChange.h"

#include "features/Sound.h"
#include "platform/Node.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "services/CompanySDKInterfaces.h"

void ImageChange::InitLevelMap() {
    if (initiSuccess) {
        return;
    }
    initiSuccess = true;
    ++builds;
}

void ImageChange::EnterGame(int level) {
    Sound::Instance().playMusic(18, 1.0f, false);
    if (ImageChangeParent != nullptr) {
        ImageChangeParent->SetActive(false);
    }
    if (!SelectLevelEvent.HasSubscribers()) {
        return;
    }
    CurrentGameData* data = GameManager::Instance().CurrentGameDataScr;
    const std::string tab = std::to_string(level);
    CompanySDKInterfaces::Statistics::Upload103Statistics(CurrentGameData::ID103, "word_game_open", "", "1", tab);
    // Sent before the event is raised, so the amount predates anything a subscriber does to it;
    // without player data "0" is reported.
    CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101, "word_coin_before",
                                                          data != nullptr ? std::to_string(data->Money()) : "0", "",
                                                          tab, true);
    SelectLevelEvent.Raise(level);
}

void ImageChange::updateLevel(int level) {
    shownLevel = level;
    if (ImageChangeParent != nullptr) {
        ImageChangeParent->SetActive(true);
    }
}
