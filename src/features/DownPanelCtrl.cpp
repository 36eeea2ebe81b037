/*
 * Sends the bar away through its animator and brings it back by restarting its node.
 */
#include "features/DownPanelCtrl.h"

#include "platform/Animator.h"
#include "platform/Node.h"

void DownPanelCtrl::HideDownPanelWin(bool flag) {
    if (downer == nullptr) {
        return;
    }
    if (flag) {
        if (auto* animator = downer->GetComponent<Animator>()) {
            animator->SetBool("down", true);
        }
        return;
    }
    // The bool "down" is not cleared here; the return rests on this off-and-on switch.
    downer->SetActive(false);
    downer->SetActive(true);
}
