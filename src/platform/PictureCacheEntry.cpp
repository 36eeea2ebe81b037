/*
 * Packs one picture into a string of bytes and unpacks it again. Write appends the mark, key
 * length, key, width, height, checksum and pixels, and Read moves one cursor through the same
 * order, so the two must change together. Numbers are stored as raw memory in the machine's own
 * byte order, which makes their exact types part of the format. Read copies no pixels: it returns
 * a view into the entry, whose buffer must outlive it.
 */
#include "platform/PictureCacheEntry.h"

#include <cstdint>
#include <cstring>

namespace PictureCacheEntry {
namespace {
// Read refuses an entry that starts with other bytes, so changing this mark turns away entries
// written with the old layout.
constexpr std::string_view kMagic = "WGPX0001";
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
// Pictures larger than this on a side are not art we ship.
constexpr int kMaxSide = 16384;

// FNV-1a over 8-byte words: quick over megabytes, and enough to catch a torn or damaged entry.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = kFnvOffset;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * kFnvPrime;
    }
    // The bytes left after the last full word go in one at a time: 13 bytes make one word and five
    // single steps.
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kFnvPrime;
    }
    return hash;
}

template <typename T> void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T> bool Get(std::string_view bytes, std::size_t& at, T& value) {
    // Testing the cursor first keeps the subtraction from wrapping. On failure neither the cursor
    // nor the value changes.
    if (at > bytes.size() || bytes.size() - at < sizeof value) {
        return false;
    }
    std::memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
    return true;
}
} // namespace

std::string Write(std::string_view key, int width, int height, std::string_view pixels) {
    std::string entry(kMagic);
    Put(entry, static_cast<std::uint32_t>(key.size()));
    entry += key;
    Put(entry, static_cast<std::int32_t>(width));
    Put(entry, static_cast<std::int32_t>(height));
    Put(entry, Checksum(pixels));
    entry += pixels;
    return entry;
}

std::optional<std::string_view> Read(std::string_view entry, std::string_view key, int width, int height,
                                     std::string& error) {
    // The upper bound also keeps the byte count below from overflowing: 16384 x 16384 x 4 is 2^30.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "size out of range";
        return std::nullopt;
    }
    std::size_t at = kMagic.size();
    std::uint32_t keyLength = 0;
    if (entry.substr(0, kMagic.size()) != kMagic || !Get(entry, at, keyLength)) {
        error = "not a picture entry";
        return std::nullopt;
    }
    // The subtraction cannot wrap, because Get has just moved the cursor within the entry.
    if (keyLength != key.size() || entry.size() - at < keyLength || entry.substr(at, keyLength) != key) {
        error = "an entry of another picture";
        return std::nullopt;
    }
    at += keyLength;
    std::int32_t storedWidth = 0;
    std::int32_t storedHeight = 0;
    std::uint64_t checksum = 0;
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (!Get(entry, at, storedWidth) || !Get(entry, at, storedHeight) || !Get(entry, at, checksum) ||
        storedWidth != width || storedHeight != height) {
        error = "an entry of another size";
        return std::nullopt;
    }
    // Extra bytes fail as well as missing ones, so the returned view holds exactly width x height
    // x 4 bytes.
    if (entry.size() - at != pixelBytes) {
        error = "an entry cut short";
        return std::nullopt;
    }
    const std::string_view pixels = entry.substr(at);
    // This runs last because it reads every pixel, while the checks above look only at the header
    // and the lengths.
    if (Checksum(pixels) != checksum) {
        error = "a damaged entry";
        return std::nullopt;
    }
    return pixels;
}
} // namespace PictureCacheEntry
