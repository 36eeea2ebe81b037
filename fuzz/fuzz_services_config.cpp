// The services file: bad documents are refused whole, good ones round-trip.
#include "platform/Log.h"
#include "platform/Resources.h"
#include "sim/ServicesConfig.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Applies a parsed document to an empty config and checks either the round trip or the refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Log::SetEnabled(false), true);
    (void)quiet;
    auto document = Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!document) {
        return 0;
    }
    ServicesConfig config;
    std::string error;
    if (config.Apply(*document, error)) {
        ServicesConfig again;
        // A second config built from the first one's JSON must write the same JSON.
        if (!again.Apply(config.ToJson(), error) || again.ToJson() != config.ToJson()) {
            std::abort();
        }
    } else if (error.empty() || !config.ToJson().empty()) {
        // A refusal must give a reason and leave the config empty, with nothing half applied.
        std::abort();
    }
    return 0;
}
