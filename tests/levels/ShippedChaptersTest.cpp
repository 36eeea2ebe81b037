// The chapter table every edition ships: each chapter's name fits the picture
// it shows (a lake over water, a forest among trees), and no name is a
// placeholder.
#include "level/ContentSource.h"
#include "platform/BuildInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {
// What each background shows, as the words a chapter name may use for it.
using PictureWords = std::map<std::string, std::vector<std::string>>;

// The outer key is the edition's language type, the inner one the value of a chapter's "show"
// field: "1" to "10", or "bg01" to "bg09" for type 4. Words must be in lower case, as names are
// lowered before the search. A chapter name that fits its picture by a word not listed here fails
// the test until the word is added.
const std::map<int, PictureWords>& WordsOfPictures() {
    static const std::map<int, PictureWords> words = {
        {0,
         {{"1", {"meadow", "hills", "lane", "plains"}},
          {"2", {"dunes", "desert", "canyon", "mesa", "caverns"}},
          {"3", {"lake", "sands", "shore", "harbor", "reef", "lagoon", "isle"}},
          {"4", {"forest", "woods", "pines", "glen", "trail"}},
          {"5", {"lantern", "thunder", "lavender", "twilight", "evening"}},
          {"6", {"ridge", "peaks", "cliffs", "pass", "summit"}},
          {"7", {"maple", "honey", "amber", "orchard", "cinnamon", "marigold", "harvest"}},
          {"8", {"starlight", "moonlit", "aurora", "firefly", "comet"}},
          {"9", {"creek", "valley", "falls", "springs", "river"}},
          {"10", {"rainbow", "coral", "seashell", "lighthouse", "sunset"}}}},
        {1,
         {{"1", {"wiese", "blumen", "rosen"}},
          {"2", {"schlucht"}},
          {"3", {"see", "hafen"}},
          {"4", {"wald"}},
          {"5", {"nebel", "lavendel"}},
          {"6", {"höhen", "gipfel"}},
          {"7", {"apfel", "honig"}},
          {"8", {"eule", "mond", "himmel"}},
          {"9", {"bach", "tal", "wolken"}},
          {"10", {"strand", "küste"}}}},
        {2,
         {{"1", {"pré", "moulin", "jardin"}},
          {"2", {"dunes", "dorée", "gorges"}},
          {"3", {"lac", "rivière", "port"}},
          {"4", {"bois", "forêt"}},
          {"5", {"brumeux", "fées", "château"}},
          {"6", {"falaise", "pic", "glacier"}},
          {"7", {"verger"}},
          {"8", {"lune", "étoiles"}},
          {"9", {"val ", "ruisseau"}},
          {"10", {"plage"}}}},
        {3,
         {{"1", {"prado", "rosas", "molino", "jardín"}},
          {"2", {"dorada", "dunas", "cueva"}},
          {"3", {"lago", "puerto", "isla"}},
          {"4", {"bosque"}},
          {"5", {"brumoso", "castillo"}},
          {"6", {"nevado", "cumbre", "glaciar"}},
          {"7", {"huerto"}},
          {"8", {"luna", "estrellado"}},
          {"9", {"arroyo"}},
          {"10", {"playa", "faro"}}}},
        {4,
         {{"bg01", {"desert", "pillar"}},
          {"bg02", {"shepherd", "sheep"}},
          {"bg03", {"fishers", "water", "stream", "sea", "fishes"}},
          {"bg04", {"stars"}},
          {"bg05", {"hills"}},
          {"bg06", {"morning", "light"}},
          {"bg07", {"vine", "pastures"}},
          {"bg08", {"mansions", "gates"}},
          {"bg09", {"thanks", "harvest"}}}},
    };
    return words;
}

// Lower case for ASCII and the one capital beyond it that starts a word of a name ("Étoiles").
std::string Lower(std::string text) {
    for (char& c : text) {
        // Through unsigned char because tolower is undefined for negative values, which the bytes
        // of accented letters can be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // É and é each take two bytes in UTF-8, so replacing two bytes keeps the length and the
    // position stays valid for the next search.
    for (std::size_t at = text.find("\u00c9"); at != std::string::npos; at = text.find("\u00c9", at)) {
        text.replace(at, 2, "\u00e9");
    }
    return text;
}

// A table that is missing, unreadable or not an array comes back as an empty array and the error
// text is dropped. Callers must therefore check for empty first, or their loops would pass without
// looking at a single chapter.
nlohmann::json ChapterTable(int languageType) {
    const ContentSource source{languageType, {BuildInfo::BuildContentFolder(), BuildInfo::SourceContentFolder()}};
    std::string error;
    const auto table = source.LoadJson(source.LanguageFolder() + "/Chapter", error);
    return table && table->is_array() ? *table : nlohmann::json::array();
}
} // namespace

TEST(ShippedChapters, EveryNameFitsThePictureItShows) {
    for (const auto& [type, pictures] : WordsOfPictures()) {
        const nlohmann::json chapters = ChapterTable(type);
        ASSERT_FALSE(chapters.empty()) << "edition " << type;
        for (const auto& chapter : chapters) {
            // A missing field reads as an empty text. An empty "show" is then caught below, since
            // no picture has that key.
            const std::string name = chapter.value("chapter_theme", "");
            const std::string show = chapter.value("show", "");
            const auto words = pictures.find(show);
            // An assertion and not an expectation, because the loop below reads through the
            // iterator, which must not be the end.
            ASSERT_NE(words, pictures.end()) << "edition " << type << ": " << name << " shows " << show;
            // The added space lets a listed word ask for a word's end: "val " is found in a name
            // that ends in "Val" but not in "Vallée". Entries without a space also match inside
            // longer words, as "wald" does in "Waldsee".
            const std::string lower = Lower(name) + " ";
            bool fits = false;
            for (const auto& word : words->second) {
                // One listed word is enough, wherever it stands in the name.
                fits = fits || lower.find(word) != std::string::npos;
            }
            EXPECT_TRUE(fits) << "edition " << type << ": \"" << name << "\" on picture " << show;
        }
    }
}

TEST(ShippedChapters, NoNameIsAPlaceholder) {
    // "Chapter 3", "Kapitel 3", "3", "3. Chapter 3": a number where a name belongs.
    const std::regex placeholder(R"(^\s*(\d+\.?\s*)?(\S+\s+)?\d+\s*$)");
    for (int type = 0; type <= 4; ++type) {
        const nlohmann::json chapters = ChapterTable(type);
        ASSERT_FALSE(chapters.empty()) << "edition " << type;
        // Begun anew for each edition, so two editions may use the same name but one edition may
        // not use it twice.
        std::map<std::string, int> seen;
        for (const auto& chapter : chapters) {
            const std::string name = chapter.value("chapter_theme", "");
            // The pattern takes an optional leading number, at most one word and a closing number.
            // "3. Chapter 3" splits into "3. ", "Chapter " and "3" and is refused; a name with two
            // plain words before its number does not match. The empty name has no digit to match,
            // so it is tested separately.
            EXPECT_FALSE(name.empty() || std::regex_match(name, placeholder)) << "edition " << type << ": " << name;
            // The count starts at 0, so the first sight of a name gives 1 and a repeat gives 2.
            // Names are compared as written, capitals included.
            EXPECT_EQ(++seen[name], 1) << "edition " << type << ": " << name << " twice";
        }
    }
}
