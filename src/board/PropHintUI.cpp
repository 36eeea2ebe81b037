#include "board/PropHintUI.h"

#include "platform/Node.h"

void PropHintUI::InitPropHintUI() {
    LetterReviewd = 0;
    if (panel != nullptr && panel->ActiveSelf()) {
        panel->SetActive(false);
    }
}
