#pragma once

#include "level/ChapterTable.h"
#include "platform/Component.h"

#include <string_view>
#include <vector>

// Reads the chapter table once per run into the static list `chapter`
// (chapter n is chapter[n - 1]).
class ChapterBuilder : public Component {
public:
    static constexpr const char* kTypeName = "ChapterBuilder";
    std::string_view TypeName() const override { return kTypeName; }

    ChapterBuilder() { Build(); }

    // Process-wide: the running edition's chapter table, built once per run and read by the
    // level loader and the map (it moves with the running level's tables).
    static inline std::vector<Chapter> chapter;
    static inline bool buildSuccess = false;

    // Builds the list for the running edition unless it was built before.
    static void Build();
    // Forgets the list so the next Build reads the table again (tests, edition switches).
    static void Reset();
};
