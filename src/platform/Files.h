#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The game's folders and file helpers.
//  - content folders: resources looked up by path without extension (data
//    assets, tables, sprites, sounds); the source tree's and the build's.
//  - shipped folder: files shipped unpacked with the app, read directly
//    (dictionaries); inside the build's content folder.
//  - private folder: the app's own writable folder (saves, settings store,
//    found bonus words, event log); the XDG data directory or --data-dir.
namespace Files {
void SetContentFolders(std::filesystem::path sourceContent, std::filesystem::path buildContent);
const std::filesystem::path& SourceContentFolder();
const std::filesystem::path& BuildContentFolder();

void SetShippedFolder(std::filesystem::path folder);
const std::filesystem::path& ShippedFolder();

void SetPrivateFolder(std::filesystem::path folder);
// Created on first use.
const std::filesystem::path& PrivateFolder();
// $XDG_DATA_HOME/wordgame, or ~/.local/share/wordgame.
std::filesystem::path DefaultPrivateFolder();

std::optional<std::string> ReadText(const std::filesystem::path& file);
// The first `maxBytes` of a file (all of a shorter one) and the file's whole size.
struct Head {
    std::string bytes;
    std::uint64_t fileSize = 0;
};
std::optional<Head> ReadHead(const std::filesystem::path& file, std::size_t maxBytes);
// `Durable` writes are synced to the disk, for what the player owns; `Written`
// ones are in the file at once (a killed process keeps them) but reach the
// disk by the system's own write-back (records and caches, which must not
// cost a disk sync each).
enum class Sync { Durable, Written };
// Writes a temporary file of a unique name beside `file`, flushes it to disk,
// renames it over `file` and syncs the folder, so a crash leaves either the
// old or the new file whole (`Written`: no syncs; a crash of the system may
// leave either, or a damaged new one).
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes, Sync sync = Sync::Durable);
// Removes what killed atomic writes left in `folder` (run at start); how many.
std::size_t RemoveLeftoverTemporaries(const std::filesystem::path& folder);
// Appends one line (a newline is added, and one before it when the file's
// last line has none).
bool AppendLine(const std::filesystem::path& file, std::string_view line, Sync sync = Sync::Durable);
} // namespace Files
