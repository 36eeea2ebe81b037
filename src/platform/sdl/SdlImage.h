#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

// SDL_image, opened the first time a picture file is read or written, not at
// launch: it brings the TIFF, WebP, JPEG and JBIG decoders and theirs, seven
// libraries that would cost every start some 4 ms before the window shows
// anything, while a later start reads its first screen's pictures from the
// picture cache. Safe to call from the picture decoder's thread.
namespace SdlImage {
// The picture in `file` (the caller frees it), or null and why in `error`.
SDL_Surface* Load(const std::filesystem::path& file, std::string& error);
// Writes `picture` to `file` as a PNG; false and why in `error`.
bool SavePng(SDL_Surface& picture, const std::filesystem::path& file, std::string& error);
} // namespace SdlImage
