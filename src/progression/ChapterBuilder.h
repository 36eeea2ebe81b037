#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

// One chapter of the level map, from the edition's table "<Edition>/Chapter".
struct Chapter {
    int col = 0;            // "line_number": board columns of the chapter's levels
    int row = 0;            // "row_number": board rows
    std::string photoIndex; // "show": picture name of the chapter's background
};

// Reads the chapter table once per run into the static list `chapter`
// (chapter n is chapter[n - 1]).
class ChapterBuilder : public Component {
public:
    static constexpr const char* kTypeName = "ChapterBuilder";
    std::string_view TypeName() const override { return kTypeName; }

    ChapterBuilder() { Build(); }

    static inline std::vector<Chapter> chapter;
    static inline bool buildSuccess = false;

    // Builds the list for the running edition unless it was built before.
    static void Build();
    // Forgets the list so the next Build reads the table again (tests, edition switches).
    static void Reset();
};
