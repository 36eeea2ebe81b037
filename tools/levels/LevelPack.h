#pragma once

#include "ThemeSource.h"
#include "level/LevelRecord.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What a level of a given number asks for: the difficulty curve. The first
// levels have three short words on a small board; boards, word counts and
// word lengths grow with the level; a share of the levels after 30 hide their
// letters behind question marks.
struct LevelShape {
    int words = 3;
    int maxLength = 5; // longest word wanted (longer ones only when a theme has too few)
    int columns = 5;
    int minRows = 6;
    int initialStep = 0;
    bool reversible = false; // words may be laid backwards
};

struct ChapterEntry {
    int id = 0;
    std::string show; // background picture name
    int columns = 0;  // widest and tallest board of the chapter
    int rows = 0;
    std::string theme;
    int levelNumber = 0;
    double snap = 0;
};

struct VerseEntry {
    int levelID = 0;
    std::string book;
    std::string number;
    std::string verse;
};

struct LevelPack {
    std::vector<LevelRecord> levels;
    std::vector<ChapterEntry> chapters;
    std::vector<VerseEntry> verses; // Bible only
    int unusedThemes = 0;           // themes past the last whole chapter
};

namespace LevelPacks {
inline constexpr int kChapterSize = 10;
// A word stands in at most this many levels of an edition; a level has at least kMinWords.
inline constexpr int kMaxLevelsPerWord = 3;
inline constexpr int kMinWords = 3;

LevelShape ShapeFor(int level);

// Picks the level's words from its theme: `shape.words` of them, none longer
// than `shape.maxLength` while the theme has enough, preferring words that
// earlier levels used least (`uses`, updated) and leaving out those already in
// kMaxLevelsPerWord levels. Deterministic for the engine's random state.
// Words the caption names come first, and `heldBack` counts the later levels
// that keep a word for themselves.
std::vector<std::string> ChooseWords(const Theme& theme, const LevelShape& shape, std::map<std::string, int>& uses,
                                     const std::map<std::string, int>& heldBack = {});
// The theme's words that its caption names.
std::set<std::string> NamedInCaption(const Theme& theme);

// Lays the level's words out with the game's generator on a board of the
// shape's columns and the fewest rows that hold them, trying other random
// draws (then one more row) until a layout keeps every rule on that board.
// `seed` fixes every draw. Nothing when no layout fits (it names why in `error`).
std::optional<LevelRecord> LayOut(int level, const Theme& theme, const std::vector<std::string>& words,
                                  const LevelShape& shape, std::uint64_t seed, std::string& error);

// Chapters of ten levels or multiples of ten covering `levelCount` levels
// (a multiple of ten): one per name while there are names enough, the later
// chapters longer otherwise. Each chapter shows the picture its name chose,
// or the backgrounds in turn for a name without one.
std::vector<ChapterEntry> Chapters(int levelCount, const std::vector<ChapterName>& names, bool bible);
// The chapter backgrounds the art tool paints: "1".."10", and "bg01".."bg09" in the Bible.
std::vector<std::string> ChapterPictures(bool bible);

// The whole pack of an edition from its themes (in level order); for the Bible
// `verses` maps each reference to its text. Levels come in whole chapters.
std::optional<LevelPack> Build(const std::vector<Theme>& themes, const std::vector<ChapterName>& chapterNames,
                               bool bible, const std::map<std::string, std::string>& verses, std::uint64_t seed,
                               std::string& error);

// The verse tokens of a level and the positions of its theme words among them
// (the first token standing for each word).
void SetVerse(LevelRecord& record, const std::string& verse);

// Checks of a built level against its board: every word fits the board one way
// or the other, the layout keeps the rules, the board holds its letters, and
// the words can be found from the last to the first, each straight in its turn.
bool Fits(const LevelRecord& record, std::string& why);

nlohmann::json ChapterTable(const std::vector<ChapterEntry>& chapters);
nlohmann::json VerseTable(const std::vector<VerseEntry>& verses);
nlohmann::json VerseSetting(const std::vector<VerseEntry>& verses);
} // namespace LevelPacks
