/*
 * Loads the shop catalogue asset and records in `loaded` whether it was obtained.
 */
#include "progression/ShopSetting.h"

#include "progression/DataAssetLoad.h"

ShopSetting ShopSetting::Load(const std::string& path) {
    ShopSetting setting;
    setting.loaded = LoadDataAsset("ShopSetting", path).has_value();
    return setting;
}
