#pragma once

#include "platform/Component.h"

#include <string_view>

// The board of letter tiles. For now it carries the board size and the two
// calls the layout generator makes; tiles, falling and the straight-word
// search join it with the board itself.
class GridBuilder : public Component {
public:
    static constexpr const char* kTypeName = "GridBuilder";
    std::string_view TypeName() const override { return kTypeName; }

    // Board size of the running level: row = mapSize.y, column = mapSize.x.
    static inline int row = 0;
    static inline int column = 0;
    // True: new tiles drop in from above (level start); false: they grow in place (after a shuffle).
    static inline bool buildOrShuffle = true;

    int totalLetters = 0;

    // Takes the board size from the running level's record.
    void GridInit();
    // Builds the board from the running level's layout.
    void BuidlGrid();
    // Puts every tile back and starts an empty board.
    void ClearPreBuild();
};
