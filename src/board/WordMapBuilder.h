#pragma once

#include "level/LayoutGenerator.h"
#include "platform/Component.h"

#include <string_view>

class GridBuilder;
struct LevelSession;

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
    GridBuilder* gridBuilder = nullptr;
    // The running level's words (the level controller's); without it the player's layouts work on
    // CurrentGameData::themeWordListRemain itself.
    LevelSession* levelSession = nullptr;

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
    // The board it builds (gridBuilder, else the scene's).
    GridBuilder* Board();

private:
    // The words for a player's layout in the order the last layout left them (the session's words stay
    // in the level's order), and the order's turn recorded once it is laid out.
    std::vector<ThemeWordObject>& PlayerOrder();
    void KeepPlayerOrder();
    std::vector<ThemeWordObject> playerOrder_;
    std::vector<std::string> playerOrderBefore_;
};
