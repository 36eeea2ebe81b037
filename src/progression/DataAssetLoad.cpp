/*
 * Reads an asset as JSON and passes an empty result on after logging, so callers handle absence
 * themselves.
 */
#include "progression/DataAssetLoad.h"

#include "platform/Log.h"
#include "progression/ReadJson.h"

std::optional<nlohmann::json> LoadDataAsset(const std::string& className, const std::string& path) {
    auto document = ReadJson::LoadResourceTextfile(path);
    if (!document) {
        Log::Line(className, "no data asset at " + path + ", loaded empty");
    }
    return document;
}
