/*
 * Adapts the home screen's lower part once at start: tablet-shaped screens swap the middle picture
 * and shrink the privacy panel, and iPhone X-like ones set this node's height.
 */
#include "progression/HomeButtonInit.h"

#include "platform/Node.h"
#include "progression/CurrentGameData.h"

void HomeButtonInit::Start() {
    if (CurrentGameData::IsIpadResolutionDevice()) {
        if (MiddleImageiPad != nullptr) {
            MiddleImageiPad->SetActive(true);
        }
        if (MiddleImageNormal != nullptr) {
            MiddleImageNormal->SetActive(false);
        }
        if (PrivacyUIRT != nullptr) {
            PrivacyUIRT->Rect().localScale = {0.85f, 0.85f};
        }
    }
    if (CurrentGameData::IsIphoneXDevice()) {
        GetNode().Rect().anchoredPosition.y = 200.0f;
    }
}
