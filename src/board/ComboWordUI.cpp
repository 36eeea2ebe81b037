/*
 * The animation's end reaches the picture by operation name and hides it.
 */
#include "board/ComboWordUI.h"

#include "platform/Node.h"

ComboWordUI::ComboWordUI() {
    DefineOperation("ComboWordAnimationEnd", [this] { ComboWordAnimationEnd(); });
}

void ComboWordUI::ComboWordAnimationEnd() {
    GetNode().SetActive(false);
}
