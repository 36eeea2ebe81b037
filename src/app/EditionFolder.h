#pragma once

#include <filesystem>
#include <string_view>

// The private folder of an edition when none is named: `base`/<Edition> ("English",
// "German", "French", "Spanish", "Bible"), as each edition is its own app on a phone,
// so editions keep their own progress. The folder every edition shared before (files
// right in `base`) is moved, once, into the folder of the edition that made it: the
// one its event log's statistics name, else `buildLanguageType`. Nothing is overwritten:
// where that edition already has a settings store the old files stay where they are.
std::filesystem::path EditionPrivateFolder(const std::filesystem::path& base, int languageType, int buildLanguageType);
// The edition whose statistics the event log of `folder` holds; -1 when it names none.
int EditionOfEventLog(const std::filesystem::path& folder);
// The edition one line of an event log names by its function id; -1 when it names none.
int EditionOfEventLine(std::string_view line);
