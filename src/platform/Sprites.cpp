/*
 * Resolves a resource path to a picture file and its pixel size, and remembers the answer, misses
 * included. Find asks the cache first; Load then tries the PictureSizes listing and after it the
 * content folders, where a PNG's size comes from its header. The listing is read at first need,
 * and ClearCache drops it together with the cache.
 */
#include "platform/Sprites.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MediaInfo.h"
#include "platform/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

namespace Sprites {
namespace {
constexpr int kLargestSide = 16384;

// An empty optional records a miss, so a missing picture is not searched for again. Map entries
// keep their address when others are added, which lets Find hand out pointers into them.
std::map<std::string, std::optional<SpriteInfo>, std::less<>>& Cache() {
    static std::map<std::string, std::optional<SpriteInfo>, std::less<>> cache;
    return cache;
}

// The pictures the content folders list instead of keeping, by file name
// (UI/btn_green.png); read once, the build's folder before the source one.
using Listing = std::map<std::string, SpriteInfo, std::less<>>;
// An empty slot means not read yet; a Listing without entries means read, with nothing listed.
std::optional<Listing>& ListingSlot() {
    static std::optional<Listing> listing;
    return listing;
}

void ReadListing(const std::filesystem::path& folder, Listing& listing) {
    std::error_code error;
    const std::filesystem::path sizes = folder / "PictureSizes";
    if (!std::filesystem::is_directory(sizes, error)) {
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sizes, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes the same file win each time two of them list
    // one name.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string why = "unreadable";
        const auto text = Files::ReadText(file);
        // One bad entry discards its whole file, while the other files still count. The initial
        // "unreadable" is what gets logged when there was no text to parse.
        const auto parsed = text ? ParsePictureSizes(*text, why) : std::nullopt;
        if (!parsed) {
            Log::Line("Sprites", "ignoring " + file.string() + ": " + why);
            continue;
        }
        for (const auto& [name, size] : *parsed) {
            // The first entry for a name stays, so an earlier file beats a later one and the
            // build's folder beats the source one.
            listing.try_emplace(name, SpriteInfo{folder / name, size.width, size.height});
        }
    }
}

const Listing& Listed() {
    auto& slot = ListingSlot();
    if (!slot) {
        slot.emplace();
        ReadListing(Files::BuildContentFolder(), *slot);
        if (Files::SourceContentFolder() != Files::BuildContentFolder()) {
            ReadListing(Files::SourceContentFolder(), *slot);
        }
    }
    return *slot;
}

// Listed names carry their extension: "GoldIcon/001" is looked up as "GoldIcon/001.png".
const SpriteInfo* ListedPicture(std::string_view path) {
    const Listing& listing = Listed();
    if (listing.empty()) {
        return nullptr;
    }
    const auto found = listing.find(std::string(path) + ".png");
    return found != listing.end() ? &found->second : nullptr;
}

// A listed picture wins without a look at the disk, as its file need not exist.
std::optional<SpriteInfo> Load(std::string_view path) {
    if (const SpriteInfo* listed = ListedPicture(path)) {
        return *listed;
    }
    auto file = Resources::Find(path, {".png", ".svg"});
    if (!file) {
        Log::Once("Sprites", "missing sprite " + std::string(path));
        return std::nullopt;
    }
    SpriteInfo info;
    info.file = *file;
    if (file->extension() == ".png") {
        std::ifstream in(*file, std::ios::binary);
        // The 24 bytes reach just past a PNG's size: 8 of signature, 8 of chunk length and type,
        // then 4 each for width and height.
        std::string header(24, '\0');
        in.read(header.data(), static_cast<std::streamsize>(header.size()));
        // A shorter file leaves fewer bytes, and the padding must not pass for header data.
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

// The pointer leads into the cache and holds until ClearCache.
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

// Goes round the cache and Load, which would log the miss and store it.
bool Has(std::string_view path) {
    return !path.empty() && (ListedPicture(path) != nullptr || Resources::Find(path, {".png", ".svg"}));
}

// Both go together, since cached sprites may be copies of listed ones.
void ClearCache() {
    Cache().clear();
    ListingSlot().reset();
}

std::optional<PictureSizes> ParsePictureSizes(std::string_view text, std::string& error) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    PictureSizes sizes;
    for (const auto& item : document.items()) {
        const std::string& name = item.key();
        const nlohmann::json& size = item.value();
        const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
        if (!png || !Resources::SafeResourcePath(name)) {
            error = "\"" + name + "\" is not a picture file inside the content folder";
            return std::nullopt;
        }
        // A side in range, or 0.
        const auto side = [&size](std::size_t index) {
            const nlohmann::json& value = size.at(index);
            // A fraction such as 400.5 counts as 0 and is refused. An integer too large for 64
            // signed bits turns negative here and fails the range test as well.
            const std::int64_t pixels = value.is_number_integer() ? value.get<std::int64_t>() : 0;
            return pixels >= 1 && pixels <= kLargestSide ? static_cast<int>(pixels) : 0;
        };
        // The shape is tested before the sides because at() throws on anything but an array
        // holding that index.
        if (!size.is_array() || size.size() != 2 || side(0) == 0 || side(1) == 0) {
            error = "the size of \"" + name + "\" is not [width, height] in pixels from 1 to " +
                    std::to_string(kLargestSide);
            return std::nullopt;
        }
        sizes.emplace(name, MediaInfo::PictureSize{side(0), side(1)});
    }
    return sizes;
}
} // namespace Sprites
