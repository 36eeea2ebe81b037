#include "board/ButtonCtrl.h"

void ButtonCtrl::UpdatePropHintButton() {
    ++refreshes;
}
