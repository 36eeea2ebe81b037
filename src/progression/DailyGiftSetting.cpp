/*
 * Records only whether the daily gift asset loaded; its JSON content is discarded.
 */
#include "progression/DailyGiftSetting.h"

#include "progression/DataAssetLoad.h"

DailyGiftSetting DailyGiftSetting::Load(const std::string& path) {
    DailyGiftSetting setting;
    setting.loaded = LoadDataAsset("DailyGiftSetting", path).has_value();
    return setting;
}
