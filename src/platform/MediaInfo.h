#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the engine needs to know about a picture or a sound without decoding
// it: a PNG's pixel size from its header, a WAV's length from its chunks.
// Both read outside files: anything malformed gives nothing and an error text.
namespace MediaInfo {
struct PictureSize {
    int width = 0;
    int height = 0;
};
std::optional<PictureSize> PngSize(std::string_view bytes, std::string& error);

struct SoundFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0.0;
};
// `bytes` may be the head of a longer file of `fileSize` bytes: the length then
// counts the data the whole file holds (an error if its chunks are not all in the head).
std::optional<SoundFormat> WavFormat(std::string_view bytes, std::string& error, std::uint64_t fileSize = 0);
} // namespace MediaInfo
