#include "platform/Sprites.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MediaInfo.h"
#include "platform/Resources.h"

#include <fstream>
#include <map>
#include <optional>

namespace Sprites {
namespace {
std::map<std::string, std::optional<SpriteInfo>, std::less<>>& Cache() {
    static std::map<std::string, std::optional<SpriteInfo>, std::less<>> cache;
    return cache;
}

std::optional<SpriteInfo> Load(std::string_view path) {
    auto file = Resources::Find(path, {".png", ".svg"});
    if (!file) {
        Log::Once("Sprites", "missing sprite " + std::string(path));
        return std::nullopt;
    }
    SpriteInfo info;
    info.file = *file;
    if (file->extension() == ".png") {
        std::ifstream in(*file, std::ios::binary);
        std::string header(24, '\0');
        in.read(header.data(), static_cast<std::streamsize>(header.size()));
        header.resize(static_cast<std::size_t>(in.gcount()));
        std::string error;
        auto size = MediaInfo::PngSize(header, error);
        if (!size) {
            Log::Once("Sprites", "unreadable sprite " + std::string(path) + ": " + error);
            return std::nullopt;
        }
        info.width = size->width;
        info.height = size->height;
    }
    return info;
}
} // namespace

const SpriteInfo* Find(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    auto& cache = Cache();
    auto found = cache.find(path);
    if (found == cache.end()) {
        found = cache.emplace(std::string(path), Load(path)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void ClearCache() {
    Cache().clear();
}
} // namespace Sprites
