/*
 * Closes the coin reminder, with or without a panel controller, and leads on to the shop.
 */
#include "features/RemindBuyCoinPanel.h"

#include "features/ShopInitialization.h"
#include "features/Sound.h"
#include "features/UIPanelCtrl.h"
#include "platform/Loop.h"
#include "platform/Node.h"

void RemindBuyCoinPanel::OnEnable() {
    sound->playMusic(22, 1.0f, false);
}

void RemindBuyCoinPanel::CloseClick() {
    sound->playMusic(2, 1.0f, false);
    if (uiPanelCtrl != nullptr) {
        uiPanelCtrl->DisplayRemindBuyCoinPanel(false);
    } else {
        GetNode().SetActive(false);
    }
}

void RemindBuyCoinPanel::BuyClick() {
    // The reminder is closed first, so it goes away even when no shop is found.
    CloseClick();
    // The shop is looked up on the first press that needs it and then kept.
    if (shopInitialization == nullptr) {
        shopInitialization = Loop::Current().FindObjectOfType<ShopInitialization>();
    }
    if (shopInitialization != nullptr) {
        shopInitialization->DisplayShopPageFromLackCoinPage();
    }
}
