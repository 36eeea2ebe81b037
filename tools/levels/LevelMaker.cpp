// Makes every edition's levels from the hand-written theme lists, and checks
// those lists. The build runs
//
//   level-maker build --content content --out build/<x>/content --verses VERSE_TEXTS [--seed N]
//
// which writes, for each edition with a theme list, <Edition>/_LevelData/level<N>_Default.json
// (laid out with the game's own generator, finished), <Edition>/Chapter.json and
// <Edition>/GameDataSetting.json (the source tuning with TotalLevel = the level count);
// for the Bible also Bible/Verse.json and Bible/VerseSetting.json. And
//
//   level-maker check --content content --dictionaries DIR --blocklists DIR --verses FILE --levels DIR
//
// fails on a theme line that breaks a rule of the lists, a word that is not in
// the edition's dictionary or is on its block list, and a built level whose
// words do not fit its board.
#include "LevelPack.h"
#include "ThemeSource.h"
#include "level/LevelAsset.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {
// An empty path means that its flag was not given; seed 1 makes a build without --seed repeatable.
struct Options {
    std::string command;
    fs::path content, out, verses, dictionaries, blocklists, levels;
    std::uint64_t seed = 1;
    std::vector<std::string> editions;
};

// Exit code 2 marks a wrong command line, apart from 1 for a failed build or check.
int Usage() {
    std::cerr << "usage: level-maker build --content DIR --out DIR [--verses FILE] [--seed N] [--edition NAME...]\n"
                 "       level-maker check --content DIR --dictionaries DIR --blocklists DIR [--verses FILE]\n"
                 "                         [--levels DIR] [--edition NAME...]\n";
    return 2;
}

// Each flag takes exactly one value, and repeating --edition adds to the list. False means that
// the caller should print the usage, whether the flag is unknown, its value is missing or the
// command lacks a folder it needs.
bool ReadOptions(int argc, char** argv, Options& options) {
    if (argc < 2) {
        return false;
    }
    options.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--content") {
            options.content = value;
        } else if (flag == "--out") {
            options.out = value;
        } else if (flag == "--verses") {
            options.verses = value;
        } else if (flag == "--dictionaries") {
            options.dictionaries = value;
        } else if (flag == "--blocklists") {
            options.blocklists = value;
        } else if (flag == "--levels") {
            options.levels = value;
        } else if (flag == "--seed") {
            char* end = nullptr;
            options.seed = std::strtoull(value.c_str(), &end, 10);
            // strtoull stops at the first character it cannot use: "12x" leaves end at the x, and
            // text without a number leaves it at the start. Both are refused, so a mistyped seed
            // does not quietly become another one.
            if (end == value.c_str() || *end != '\0') {
                return false;
            }
        } else if (flag == "--edition") {
            // A negative language type marks an edition name that is not known.
            if (ThemeSources::LanguageType(value) < 0) {
                return false;
            }
            options.editions.push_back(value);
        } else {
            return false;
        }
    }
    // Without --edition the run covers the whole built-in list.
    if (options.editions.empty()) {
        options.editions.assign(std::begin(ThemeSources::kEditions), std::end(ThemeSources::kEditions));
    }
    // Verse texts are not demanded here, since only the Bible edition needs them; ReadSource
    // reports their absence as a problem of that edition.
    return !options.content.empty() &&
           ((options.command == "build" && !options.out.empty()) ||
            (options.command == "check" && !options.dictionaries.empty() && !options.blocklists.empty()));
}

void Report(const fs::path& file, const std::vector<SourceProblem>& problems) {
    for (const auto& p : problems) {
        std::cerr << file.string() << ":" << p.line << ": " << p.message << "\n";
    }
}

// One edition's hand-written sources.
struct EditionSource {
    // Tells a missing theme file from one that was read but holds no themes; callers pass over an
    // edition only in the first case.
    bool present = false;
    fs::path themeFile;
    ThemeSource themes;
    std::vector<ChapterName> chapterNames;
    std::vector<SourceProblem> chapterProblems;
    std::map<std::string, std::string> verses;
    std::vector<SourceProblem> verseProblems;
};

// Gathers the parsed lists and their problems without judging them: BuildEdition goes on in spite
// of problems, CheckEdition fails on them. The Bible edition reads chosen verses from Verses.txt,
// the others read Themes.txt.
EditionSource ReadSource(const Options& options, const std::string& edition) {
    EditionSource source;
    const bool bible = edition == "Bible";
    source.themeFile = options.content / edition / (bible ? "Verses.txt" : "Themes.txt");
    const auto text = Files::ReadText(source.themeFile);
    if (!text) {
        return source;
    }
    source.present = true;
    const ThemeRules rules = ThemeSources::RulesFor(edition);
    source.themes = bible ? ThemeSources::ParseVerseChoice(*text, rules) : ThemeSources::ParseThemes(*text, rules);
    // Chapter names are optional. Without the file the list stays empty, no problem is noted, and
    // the pack numbers its chapters instead.
    if (const auto names = Files::ReadText(options.content / edition / "ChapterNames.txt")) {
        source.chapterNames =
            ThemeSources::ParseChapterNames(*names, 18, LevelPacks::ChapterPictures(bible), source.chapterProblems);
    }
    if (bible) {
        const auto verses = options.verses.empty() ? std::nullopt : Files::ReadText(options.verses);
        if (verses) {
            source.verses = ThemeSources::ParseVerseTexts(*verses, source.verseProblems);
        } else {
            source.verseProblems.push_back({0, "no verse texts (--verses)"});
        }
    }
    return source;
}

// Build outputs: the build makes them again after a crash, so no flush to disk.
bool WriteJson(const fs::path& file, const nlohmann::json& json, int indent = 1) {
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, opening the stream fails
    // and is reported below.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << json.dump(indent) << "\n";
    // Closing flushes the buffer, so the test after it also notices a write that failed only at
    // the end, such as on a full disk.
    stream.close();
    if (!stream) {
        std::cerr << "level-maker: cannot write " << file.string() << "\n";
        return false;
    }
    return true;
}

// Level files of an earlier, longer pack must not outlive it.
void RemoveLevelsAfter(const fs::path& folder, int count) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        const std::string prefix = "level";
        const std::string suffix = "_Default.json";
        // The name must be longer than prefix and suffix together, so something stands between
        // them and the substring below has a valid length.
        if (file.size() <= prefix.size() + suffix.size() || file.rfind(prefix, 0) != 0 ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string number = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
        // At most nine digits go to stoi, and 999999999 still fits an int, so it cannot throw.
        // With a count of 120, level121_Default.json is removed, level120_Default.json stays, and
        // a name with other characters in the number is left alone.
        if (number.size() < 10 && number.find_first_not_of("0123456789") == std::string::npos &&
            std::stoi(number) > count) {
            fs::remove(entry.path(), ec);
        }
    }
}

// Returns 0 both for a written edition and for one that has too little source to build, and 1 when
// the pack cannot be made or a file cannot be written. Nothing is written until the whole pack has
// been built in memory, so a failed layout leaves the output folder as it was.
int BuildEdition(const Options& options, const std::string& edition) {
    const EditionSource source = ReadSource(options, edition);
    if (!source.present) {
        std::cout << edition << ": no theme list, the shipped levels stay\n";
        return 0;
    }
    // The build goes on past faults of the lists; `level-maker check` (a test) names them.
    const std::size_t problems =
        source.themes.problems.size() + source.chapterProblems.size() + source.verseProblems.size();
    if (problems > 0) {
        std::cerr << "level-maker: " << edition << ": " << problems
                  << " problems in the sources; `level-maker check` names them\n";
    }
    const bool bible = edition == "Bible";
    // Tested before LevelPacks::Build, which treats the same shortage as an error; here it only
    // means that the edition has no levels of its own yet.
    if (source.themes.themes.size() < static_cast<std::size_t>(LevelPacks::kChapterSize)) {
        std::cout << edition << ": " << source.themes.themes.size()
                  << " themes, fewer than one chapter; the shipped levels stay\n";
        return 0;
    }
    std::string error;
    auto pack = LevelPacks::Build(source.themes.themes, source.chapterNames, bible, source.verses, options.seed, error);
    if (!pack) {
        std::cerr << "level-maker: " << edition << ": " << error << "\n";
        return 1;
    }
    const fs::path folder = options.out / edition;
    const fs::path levels = folder / "_LevelData";
    // An indent of -1 tells the JSON library to print without line breaks.
    for (const auto& level : pack->levels) {
        // Level assets on one line: a third smaller, which the browser build downloads.
        if (!WriteJson(levels / ("level" + std::to_string(level.level) + "_Default.json"), LevelAsset::ToJson(level),
                       -1)) {
            return 1;
        }
    }
    // Runs only once the new levels are all written, so a failed write does not also cost the old
    // files.
    RemoveLevelsAfter(levels, static_cast<int>(pack->levels.size()));
    if (!WriteJson(folder / "Chapter.json", LevelPacks::ChapterTable(pack->chapters))) {
        return 1;
    }
    const fs::path tuningFile = options.content / edition / "GameDataSetting.json";
    const auto tuningText = Files::ReadText(tuningFile);
    // The tuning asset comes from the content folder, not from an earlier output, so the other
    // settings follow their source and only TotalLevel is replaced.
    auto tuning = tuningText ? Json::Parse(*tuningText, tuningFile.string()) : std::nullopt;
    if (!tuning || !tuning->is_object()) {
        std::cerr << "level-maker: cannot read the tuning asset " << tuningFile.string() << "\n";
        return 1;
    }
    (*tuning)["TotalLevel"] = pack->levels.size();
    if (!WriteJson(folder / "GameDataSetting.json", *tuning)) {
        return 1;
    }
    // Both files carry the same verses in two shapes, so they are written together.
    if (bible && (!WriteJson(folder / "Verse.json", LevelPacks::VerseTable(pack->verses)) ||
                  !WriteJson(folder / "VerseSetting.json", LevelPacks::VerseSetting(pack->verses)))) {
        return 1;
    }
    std::cout << edition << ": " << pack->levels.size() << " levels in " << pack->chapters.size() << " chapters";
    if (pack->unusedThemes > 0) {
        std::cout << " (" << pack->unusedThemes << " themes wait for a whole chapter)";
    }
    std::cout << "\n";
    return 0;
}

// Goes on after a problem so that one run names as many as it can; only an unreadable dictionary
// or block list ends it early. An edition without a theme list passes.
int CheckEdition(const Options& options, const std::string& edition) {
    const EditionSource source = ReadSource(options, edition);
    if (!source.present) {
        return 0;
    }
    int problems = 0;
    // Printing and counting stay together, so whatever is reported also makes the check fail.
    const auto report = [&](const fs::path& file, const std::vector<SourceProblem>& list) {
        Report(file, list);
        problems += static_cast<int>(list.size());
    };
    report(source.themeFile, source.themes.problems);
    report(options.content / edition / "ChapterNames.txt", source.chapterProblems);
    report(options.verses, source.verseProblems);
    // The Bible edition has a dictionary of its own but shares the English block list.
    const std::string language = edition == "Bible" ? "English" : edition;
    const auto dictionary = Files::ReadText(options.dictionaries / (edition + "_Dic.txt"));
    const auto blocked = Files::ReadText(options.blocklists / (language + ".txt"));
    if (!dictionary || !blocked) {
        std::cerr << "level-maker: " << edition << ": cannot read the dictionary or the block list\n";
        return 1;
    }
    report(source.themeFile, ThemeSources::CheckWords(source.themes.themes, ThemeSources::ParseWordSet(*dictionary),
                                                      ThemeSources::ParseWordSet(*blocked)));
    if (edition == "Bible") {
        report(source.themeFile, ThemeSources::CheckVerseWords(source.themes.themes, source.verses));
    }
    // Built levels are looked at only when --levels is given, so the lists can be checked before a
    // build.
    if (!options.levels.empty()) {
        std::map<std::string, std::vector<int>> levelsOfWord;
        // Levels are numbered from 1 without gaps; the first file that cannot be read ends the
        // walk.
        for (int level = 1;; ++level) {
            const fs::path file =
                options.levels / edition / "_LevelData" / ("level" + std::to_string(level) + "_Default.json");
            const auto text = Files::ReadText(file);
            if (!text) {
                break;
            }
            std::string why;
            auto record = LevelAsset::Parse(*text, why);
            // The reason comes from whichever step failed: Fits runs only on a record that could
            // be parsed.
            if (!record || !LevelPacks::Fits(*record, why)) {
                std::cerr << file.string() << ": " << why << "\n";
                ++problems;
                // The words of a faulty level are left out of the count below.
                continue;
            }
            for (const auto& theme : record->themeWordList) {
                // Fits has refused a word standing twice in one level, so the size of this list is
                // a number of different levels.
                levelsOfWord[theme.word].push_back(level);
            }
        }
        for (const auto& [word, levels] : levelsOfWord) {
            // The same limit that ChooseWords keeps while building, tested here on the finished
            // files.
            if (static_cast<int>(levels.size()) > LevelPacks::kMaxLevelsPerWord) {
                std::cerr << edition << ": " << word << " stands in " << levels.size() << " levels\n";
                ++problems;
            }
        }
    }
    std::cout << edition << ": " << source.themes.themes.size() << " themes, " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        return Usage();
    }
    // Silences the game's own log; the tool's messages go straight to the standard streams.
    Log::SetEnabled(false);
    int failed = 0;
    for (const auto& edition : options.editions) {
        // A failed edition does not stop the next ones, and the bitwise or keeps the exit code at
        // 1 once any has failed.
        failed |= options.command == "build" ? BuildEdition(options, edition) : CheckEdition(options, edition);
    }
    return failed;
}
