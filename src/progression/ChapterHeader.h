#pragma once

#include "platform/Component.h"

#include <map>
#include <string>
#include <string_view>

class LevelMap;
class LevelInit;
class Text;

// A chapter's header on the map: its framed picture, darkened while the
// chapter lies ahead of the player.
class ChapterHeader : public Component {
public:
    static constexpr const char* kTypeName = "ChapterHeader";
    std::string_view TypeName() const override { return kTypeName; }

    LevelMap* levelMap = nullptr;
    LevelInit* chapterButton = nullptr;
    ::Text* title = nullptr;

    void HeaderInitialization(int chapterNumber, int nowChapter, int style, const std::string& bgPath);
    // Takes the veil off and puts the chapter ring on (a chapter the player reached).
    void Unveil();
};
