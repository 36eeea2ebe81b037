/*
 * Dresses one map button from plain values: the caller passes a picture, flags and a label, and
 * parts that are not set are skipped. For a level button the label is parsed back into `level`,
 * which decides the cash marker, and the picture number is kept so that Look can name the state
 * later.
 */
#include "progression/LevelInit.h"

#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"
#include "progression/GameManager.h"

#include <charconv>

namespace {
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// A missing picture leaves the image empty rather than drawing a plain quad.
void SetPicture(::Image* image, const std::string& path) {
    if (image == nullptr) {
        return;
    }
    const bool found = Sprites::Find(path) != nullptr;
    image->sprite = found ? path : std::string();
    image->SetEnabled(found);
}
} // namespace

// The default takes in 1 and any other number; Look falls back the same way.
std::string LevelInit::LevelPicture(int imageCount) {
    switch (imageCount) {
    case 3:
        return "Map/line_cp_03";
    case 2:
        return "Map/line_cp_04";
    default:
        return "Map/line_cp_02";
    }
}

void LevelInit::levelInitialization(int imageCount, bool isImageMask, bool isInteractable, const std::string& text,
                                    Color color, FontStyle fontStyle) {
    imageCount_ = imageCount;
    if (ImageNow != nullptr) {
        ImageNow->GetNode().SetActive(true);
        SetPicture(ImageNow, LevelPicture(imageCount));
    }
    Show(ImageMask, isImageMask);
    Show(ImageLocked, false);
    int number = 0;
    // Leading digits become the number: "120" gives 120, while text that starts with no digit
    // leaves 0. `level` has to be set before RefreshCash, which tests it.
    std::from_chars(text.data(), text.data() + text.size(), number);
    level = number;
    RefreshCash();
    if (button != nullptr) {
        button->SetInteractable(isInteractable);
    }
    if (Text != nullptr) {
        Text->GetNode().SetActive(true);
        Text->text = text;
        // The length is taken in bytes: "999" gets 63 and "1000" gets 54.
        Text->fontSize = text.size() >= 4 ? 54 : 63;
        Text->color = color;
        Text->fontStyle = fontStyle;
    }
}

void LevelInit::chapterInitialization(bool isImageMask, bool isImage, bool isInteractable,
                                      const std::string& imageStartImage) {
    if (ImageNow != nullptr) {
        ImageNow->GetNode().SetActive(true);
        SetPicture(ImageNow, imageStartImage);
    }
    Show(ImageMask, isImageMask);
    Show(Image, isImage);
    if (button != nullptr) {
        button->SetInteractable(isInteractable);
    }
}

void LevelInit::LockedLook() {
    // Makes Look answer "locked". `level` is left as it was, so the cash marker can still show on
    // a locked level.
    imageCount_ = 1;
    Show(ImageLocked, true);
    if (ImageNow != nullptr) {
        ImageNow->GetNode().SetActive(false);
    }
    Show(ImageMask, false);
    if (Text != nullptr) {
        Text->GetNode().SetActive(false);
    }
    if (button != nullptr) {
        button->SetInteractable(false);
    }
    RefreshCash();
}

void LevelInit::RefreshCash() {
    if (ImageCash != nullptr) {
        // The zero test comes first, so a button with level 0 does not need `gameManager`.
        ImageCash->SetActive(level > 0 && gameManager->DetectCashLevel(level));
    }
}

bool LevelInit::Interactable() const {
    return button != nullptr && button->Interactable();
}

std::string LevelInit::Look() const {
    switch (imageCount_) {
    case 3:
        return "done";
    case 2:
        return "current";
    default:
        return "locked";
    }
}
