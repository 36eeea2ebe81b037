#pragma once

#include "platform/MediaInfo.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Sprites by resource path ("GoldIcon/001"): a PNG (or SVG) in the content
// folders. A missing sprite draws nothing and logs one line, once.
//
// Content whose pictures are not kept as files (the browser's packages: the
// page fetches each picture itself) lists them instead, with their sizes, in
// the content folder's PictureSizes/*.json: one JSON object of picture files
// and their sizes in pixels (UI/btn_green.png: [400, 140]).
namespace Sprites {
struct SpriteInfo {
    std::filesystem::path file;
    int width = 0; // picture pixels; 0 when unknown (an SVG)
    int height = 0;
};
// Nothing when the path names no picture.
const SpriteInfo* Find(std::string_view path);
// Whether the path names a picture, without a log line when it does not.
bool Has(std::string_view path);
// Forgets what was looked up (after content changed, and between tests).
void ClearCache();

// A PictureSizes file: picture files (relative, ".png") to their sizes.
// Nothing, and `error` naming the first bad entry, for anything else.
using PictureSizes = std::map<std::string, MediaInfo::PictureSize, std::less<>>;
std::optional<PictureSizes> ParsePictureSizes(std::string_view text, std::string& error);
} // namespace Sprites
