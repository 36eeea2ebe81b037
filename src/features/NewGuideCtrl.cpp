/*
 * Puts the swipe lesson's text and plate on screen and takes them off again. SwipeWordGuide
 * records the step and fills the text before the plate is shown; HideSwipeGuide leaves that record
 * standing.
 */
#include "features/NewGuideCtrl.h"

#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/LanguageUISetting.h"

void NewGuideCtrl::SwipeWordGuide(int temIndex) {
    static constexpr const char* kSteps[] = {LanguageUISetting::tuto_first, LanguageUISetting::tuto_second,
                                             LanguageUISetting::tuto_third};
    if (temIndex < 1 || temIndex > 3) {
        return;
    }
    swipeStepShown = temIndex;
    if (RemindPanelSwipeText != nullptr) {
        // The table counts from 0 and steps from 1, so step 3 reads kSteps[2], the last key.
        RemindPanelSwipeText->text = LanguageUISetting::DisplayWord[kSteps[temIndex - 1]];
    }
    if (RemindPanelSwipe != nullptr) {
        RemindPanelSwipe->SetActive(true);
    }
}

void NewGuideCtrl::HideSwipeGuide() {
    if (RemindPanelSwipe != nullptr) {
        RemindPanelSwipe->SetActive(false);
    }
}
