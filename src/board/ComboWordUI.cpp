/*
 * The "ComboWordAnimaEnd" operation deactivates the node, which ShowEffect later activates again.
 */
#include "board/ComboWordUI.h"

#include "platform/Node.h"

ComboWordUI::ComboWordUI() {
    DefineOperation("ComboWordAnimaEnd", [this] { ComboWordAnimaEnd(); });
}

void ComboWordUI::ComboWordAnimaEnd() {
    GetNode().SetActive(false);
}
