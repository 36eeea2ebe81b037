#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file form of a decoded picture kept between starts: a mark, the key
// that names the picture it came from (its file, size, change time and the
// size it was drawn at), its width and height, a checksum and the pixels, 4
// bytes each, row after row. Reading checks all of it, so an entry of another
// picture, one cut short or one damaged on the disk is never used.
namespace PictureCacheEntry {
std::string Write(std::string_view key, int width, int height, std::string_view pixels);
// The pixels of `entry` if it is whole and holds `key` at width x height; else nothing and why.
std::optional<std::string_view> Read(std::string_view entry, std::string_view key, int width, int height,
                                     std::string& error);
} // namespace PictureCacheEntry
