#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where an edition's level content is read from: the edition (language type
// 0 English, 1 German, 2 French, 3 Spanish, 4 Bible) and the content folders,
// searched in order. Tools and tests name any edition and folder; the game
// uses Running(), the folders the front end set up.
struct ContentSource {
    int languageType = 0;
    std::vector<std::filesystem::path> folders;

    // The running build's folders (generated content first, then the source tree's).
    static ContentSource Running(int languageType);

    // "English", "German", "French", "Spanish", "Bible" for 0..4, "" otherwise.
    std::string LanguageFolder() const;
    // The file of a resource path (inside the folders only), trying the extensions in order.
    std::optional<std::filesystem::path> Find(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) const;
    // A JSON resource of this edition, by path without extension. Nothing when it
    // is missing or not JSON; `error` then says which.
    std::optional<nlohmann::json> LoadJson(std::string_view path, std::string& error) const;
};

namespace Edition {
std::string LanguageFolder(int languageType);
}
