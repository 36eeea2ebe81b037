/*
 * Maps an edition number to its folder name and reads content files from an ordered list of
 * folders. LoadJson gets its file through Find, which passes the folder list to Resources::FindIn,
 * then reads and parses it. Each of these three steps can fail, and the first one that does ends
 * the call with its own text in error; success leaves error untouched.
 */
#include "level/ContentSource.h"

#include "platform/Files.h"
#include "platform/Resources.h"

#include <nlohmann/json.hpp>

namespace Edition {
std::string LanguageFolder(int languageType) {
    switch (languageType) {
    case 0:
        return "English";
    case 1:
        return "German";
    case 2:
        return "French";
    case 3:
        return "Spanish";
    case 4:
        return "Bible";
    default:
        return "";
    }
}
} // namespace Edition

ContentSource ContentSource::Running(int languageType) {
    return {languageType, {Files::BuildContentFolder(), Files::SourceContentFolder()}};
}

std::string ContentSource::LanguageFolder() const {
    return Edition::LanguageFolder(languageType);
}

std::optional<std::filesystem::path> ContentSource::Find(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) const {
    return Resources::FindIn(folders, path, extensions);
}

std::optional<nlohmann::json> ContentSource::LoadJson(std::string_view path, std::string& error) const {
    auto file = Find(path, {".json"});
    if (!file) {
        error = std::string(path) + " is missing";
        return std::nullopt;
    }
    auto text = Files::ReadText(*file);
    if (!text) {
        error = file->string() + " cannot be read";
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value to test for, not
    // as a throw.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        error = file->string() + " is not valid JSON";
        return std::nullopt;
    }
    return document;
}
