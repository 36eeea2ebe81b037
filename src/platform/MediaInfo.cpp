/*
 * Reads a few fixed header fields from raw bytes to learn a picture's size or a sound's format and
 * length. PngSize looks at fixed offsets, while WavFormat walks a list of chunks until it reaches
 * the samples. Both check lengths before they call the byte readers, which check nothing
 * themselves, and on failure they fill the error text and return nothing.
 */
#include "platform/MediaInfo.h"

namespace MediaInfo {
namespace {
// The caller guarantees four bytes from `at`. Each goes through unsigned char first, since a
// negative char would spread its sign over the higher bits. The bytes 00 00 01 00 give 256.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}
std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
}
std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
// Pictures larger than this on a side are not art we ship.
constexpr std::uint32_t kMaxPictureSide = 16384;
} // namespace

std::optional<PictureSize> PngSize(std::string_view bytes, std::string& error) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    // 24 bytes cover the signature (8), the chunk's length (4) and type (4), the width (4) and the
    // height (4), so every read below stays inside.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature) {
        error = "not a PNG file";
        return std::nullopt;
    }
    if (bytes.substr(12, 4) != "IHDR") {
        error = "PNG without its header chunk first";
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    // Checked while still unsigned, so the casts to int below cannot overflow.
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        error = "PNG size " + std::to_string(width) + " x " + std::to_string(height) + " out of range";
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<SoundFormat> WavFormat(std::string_view bytes, std::string& error, std::uint64_t fileSize) {
    // A fileSize of 0, or one below the bytes given, falls back to bytes.size(). So total is never
    // less than bytes.size(), and total - body in the loop cannot wrap below zero.
    const std::uint64_t total = fileSize > bytes.size() ? fileSize : bytes.size();
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a WAV file";
        return std::nullopt;
    }
    std::optional<SoundFormat> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = LittleEndian32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::uint64_t available = total - body;
        if (id == "fmt ") {
            // The chunk may be longer than 16 bytes; only the first 16 are read. They must be in
            // `bytes` itself, not just in the whole file.
            if (size < 16 || available < 16 || bytes.size() < body + 16) {
                error = "WAV format chunk too short";
                return std::nullopt;
            }
            SoundFormat found;
            found.channels = LittleEndian16(bytes, body + 2);
            found.sampleRate = static_cast<int>(LittleEndian32(bytes, body + 4));
            found.bitsPerSample = LittleEndian16(bytes, body + 14);
            // A sample rate too large for int turns negative in the cast and is refused here. What
            // passes has at least 8 bits and one channel, so the division below never has a zero
            // divisor.
            if (found.channels <= 0 || found.sampleRate <= 0 || found.bitsPerSample <= 0 ||
                found.bitsPerSample % 8 != 0) {
                error = "WAV format out of range";
                return std::nullopt;
            }
            format = found;
        } else if (id == "data") {
            if (!format) {
                error = "WAV data before its format";
                return std::nullopt;
            }
            // A recorder that stopped early leaves a size past the end: count what is there.
            const std::uint64_t dataBytes = size < available ? size : available;
            // 44100 Hz with 2 channels of 16 bits is 176400 bytes per second, so 352800 data bytes
            // last 2 seconds. The rate becomes a double first, which keeps the product out of int
            // arithmetic.
            const double bytesPerSecond =
                static_cast<double>(format->sampleRate) * format->channels * (format->bitsPerSample / 8);
            format->seconds = static_cast<double>(dataBytes) / bytesPerSecond;
            return format;
        }
        if (size > available) {
            break;
        }
        // Chunks start at even offsets, so an odd size has one padding byte after it: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + static_cast<std::size_t>(size) + (size & 1U);
    }
    // Also reached when the head given ends before the data chunk's header.
    error = "WAV without data";
    return std::nullopt;
}
} // namespace MediaInfo
