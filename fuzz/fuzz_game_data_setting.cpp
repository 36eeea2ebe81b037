// The edition's tuning asset: any text either reads or names its fault.
#include "progression/GameDataSetting.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) {
        return 0;
    }
    std::string error;
    auto setting = GameDataSetting::FromJson(document, error);
    if (!setting && error.empty()) {
        std::abort();
    }
    if (setting && !GameDataSetting::FromJson(setting->ToJson(), error)) {
        std::abort();
    }
    return 0;
}
