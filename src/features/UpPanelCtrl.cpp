/*
 * Switches the top bar between won and playing: true raises it through its animator and turns
 * buying off, while false restarts its node and turns buying on again. Each part may be unset.
 */
#include "features/UpPanelCtrl.h"

#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/Widgets.h"

void UpPanelCtrl::HideUpPanelWin(bool flag) {
    if (flag) {
        if (upper != nullptr) {
            if (auto* animator = upper->GetComponent<Animator>()) {
                animator->SetBool("up", true);
            }
        }
    } else if (upper != nullptr) {
        // Off and on again: its animation starts from rest.
        upper->SetActive(false);
        upper->SetActive(true);
    }
    if (BuyButtonPlus != nullptr) {
        BuyButtonPlus->SetActive(!flag);
    }
    if (BuyButton != nullptr) {
        BuyButton->SetInteractable(!flag);
    }
}
