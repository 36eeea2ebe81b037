/*
 * Passes the path on to the shared resource loader and returns its answer unchanged.
 */
#include "progression/ReadJson.h"

#include "platform/Resources.h"

std::optional<nlohmann::json> ReadJson::LoadResourceTextfile(std::string_view path) {
    return Resources::LoadJson(path);
}
