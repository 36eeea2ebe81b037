#pragma once

#include "level/ChapterTable.h"
#include "level/ContentSource.h"
#include "level/LevelRecord.h"
#include "level/LevelTables.h"

#include <functional>
#include <vector>

// One level as the loader hands it over.
struct LoadedLevel {
    // The running record: a fresh copy of the asset (or built from the level
    // tables) with the words renumbered, firstWordPos, autoBuild and finished
    // left at their defaults.
    LevelRecord record;
    // The asset as read, kept beside the record (empty when there was none).
    LevelRecord asset;
    // Copies of every theme word, in level order: the words still to find.
    std::vector<ThemeWordObject> remain;
};

// Loads level records of one edition from its content folders. A record comes
// from the level asset "<Edition>/_LevelData/level<N>_Default"; if the asset
// is missing, malformed or has no theme words, from the level tables (words
// drawn vertical and reversed by chance, board size from the chapter table).
// A layout that breaks the board's rules, or none at all, is laid out anew by
// the layout generator. A level in neither source loads with no theme words.
class LevelLoader {
public:
    explicit LevelLoader(ContentSource source);
    // The table readers point into the loader itself.
    LevelLoader(const LevelLoader&) = delete;
    LevelLoader& operator=(const LevelLoader&) = delete;

    // The level tables and the chapter table, asked for only when a level needs
    // them. They are read from the source on first need; the game hands its
    // own copies instead, so each is read once per run.
    std::function<const LevelTables&()> tables;
    std::function<const std::vector<Chapter>&()> chapters;

    LoadedLevel Load(int level);

    const ContentSource& Source() const { return source_; }

private:
    ContentSource source_;
    LevelTables ownTables_;
    std::vector<Chapter> ownChapters_;
    bool tablesRead_ = false;
    bool chaptersRead_ = false;
};
