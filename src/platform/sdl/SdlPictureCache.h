#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

// Pictures decoded once and kept as raw pixels at the size the window draws
// them, so a later start reads them back instead of inflating the PNGs again
// (the home background alone takes some 40 ms of decoding and shrinking).
// An entry names its picture's file, size and change time and the size it
// was shrunk to, and carries a checksum: a picture that changed, or an entry
// damaged by a crash, is decoded again. Only surfaces of kFormat are kept.
class SdlPictureCache {
public:
    // The form every picture is decoded, kept and uploaded in: bytes R, G, B,
    // A, as a PNG decodes and as GL and GLES take pixels without converting
    // them (an ARGB upload costs half as long again on a software renderer).
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;

    explicit SdlPictureCache(std::filesystem::path folder);

    // The picture of `file` at width x height, if an entry for it is current; the caller frees it.
    SDL_Surface* Load(const std::filesystem::path& file, int width, int height) const;
    // Keeps `picture` (kFormat) as the entry of `file` at its size; false when it could not be written.
    bool Store(const std::filesystem::path& file, const SDL_Surface& picture) const;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    // What names an entry: the picture's file, its size and change time, the size drawn.
    std::string Key(const std::filesystem::path& file, int width, int height) const;
    std::filesystem::path EntryFile(const std::filesystem::path& file, int width, int height) const;

    std::filesystem::path folder_;
};
