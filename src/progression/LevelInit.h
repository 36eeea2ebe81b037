#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Text.h"

#include <string>
#include <string_view>

class Button;
class GameManager;
class Image;
class Node;

// One button of the level map: a level's button on a line segment, or a
// chapter's picture button on its header. Its parts are set by the template.
class LevelInit : public Component {
public:
    static constexpr const char* kTypeName = "LevelInit";
    std::string_view TypeName() const override { return kTypeName; }

    // Level pictures by number: 1 locked, 2 current, 3 done.
    static std::string LevelPicture(int imageCount);

    ::Image* ImageNow = nullptr; // the state picture
    Node* ImageMask = nullptr;   // the dark veil of a locked chapter's picture
    Node* Image = nullptr;       // the chapter's picture
    Node* ImageCash = nullptr;   // the cash marker
    ::Text* Text = nullptr;      // the number label
    Node* ImageLocked = nullptr; // the locked look
    ::Button* button = nullptr;
    const GameManager* gameManager = nullptr;
    int ring = 0;  // 1 once a chapter ring was added
    int level = 0; // the level number (0 on a chapter button)

    // Styles a level button: picture `imageCount`, label `text` (63 points up to three
    // digits, 54 for four), its colour and style; the cash marker follows DetectCashLevel.
    void levelInitialization(int imageCount, bool isImageMask, bool isInteractable, const std::string& text,
                             Color color, FontStyle fontStyle);
    // Styles a chapter button: the picture at `imageStartImage`, veil and picture shown as passed.
    void chapterInitialization(bool isImageMask, bool isImage, bool isInteractable, const std::string& imageStartImage);
    // The locked look of the template: only the lock, not pressable.
    void LockedLook();
    void RefreshCash();
    bool Interactable() const;
    // "done", "current" or "locked", as a player tells them apart.
    std::string Look() const;

protected:
    void OnEnable() override { RefreshCash(); }

private:
    int imageCount_ = 1;
};
