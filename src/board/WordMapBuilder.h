#pragma once

#include "level/LayoutGenerator.h"
#include "platform/Component.h"

#include <string_view>

class GridBuilder;

// The layout generator of the level screen (see LayoutGenerator), working on
// the running level's record (CurrentGameData::gameData) and its board: it
// serves the player's shuffle (AutoBuildForPlayer, from the remaining words)
// and the level editor, whose operations are reachable by name.
class WordMapBuilder : public Component, public LayoutGenerator {
public:
    static constexpr const char* kTypeName = "WordMapBuilder";
    std::string_view TypeName() const override { return kTypeName; }

    WordMapBuilder();

    // The board; found in the scene when not set.
    GridBuilder* gridBuilderScr = nullptr;

    // Lays the unfound theme words (themeWordListRemain) out anew and has the board rebuilt.
    void AutoBuildForPlayer();
    void ReAutoBuild() { AutoBuildForPlayer(); }
    // The same in two steps: the words laid out into the record while the old tiles still go (a
    // save in that time holds the board to come), then the board built from it.
    void LayOutForPlayer();
    void BuildLaidOut();

protected:
    void ClearBoard() override;
    void BuildBoard() override;
    // From the remaining words, as a shuffle does.
    void RestartBuild() override { AutoBuildForPlayer(); }

public:
    // The board it builds (gridBuilderScr, else the scene's).
    GridBuilder* Board();
};
