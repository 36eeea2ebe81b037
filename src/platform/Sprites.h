#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Sprites by resource path ("GoldIcon/001"): a PNG (or SVG) in the content
// folders. A missing sprite draws nothing and logs one line, once.
namespace Sprites {
struct SpriteInfo {
    std::filesystem::path file;
    int width = 0; // picture pixels; 0 when unknown (an SVG)
    int height = 0;
};
// Nothing when the path names no picture.
const SpriteInfo* Find(std::string_view path);
// Forgets what was looked up (after content changed, and between tests).
void ClearCache();
} // namespace Sprites
