#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>

class Button;
class Image;
class Node;
class Text;

// One card of the chapter list: the chapter's title and level range over a
// slice of its picture, done, in progress (with its percentage and progress
// strip) or locked (under a veil).
class MapButtonInit : public Component {
public:
    static constexpr const char* kTypeName = "MapButtonInit";
    std::string_view TypeName() const override { return kTypeName; }

    // The chapter of `level` without a cap: a level past the last chapter gives count + 1.
    static int getChapter(int level);
    // The percentage's text for a fraction done (0..1): "30%", "33.3%".
    static std::string PercentText(double fraction);

    ::Text* title = nullptr;
    ::Text* percentage = nullptr;
    ::Image* picture = nullptr;
    Node* lockImage = nullptr;
    Node* doneImage = nullptr;
    Node* bar = nullptr;     // the part of the progress strip still to play
    Node* veil = nullptr;    // the shade over a chapter ahead
    ::Text* range = nullptr; // "Level 11-20"
    ::Button* button = nullptr;
    int chapterNumber = 0;

    void InitButtons(int UnlockLevel, const std::string& dif);
    void updateMap(int UnlockLevel);
    void click();
    // "done", "current" or "locked".
    std::string Look() const { return look_; }

protected:
    void Awake() override;

private:
    std::string look_ = "locked";
};
