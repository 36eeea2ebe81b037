/*
 * Switches the win panel's cash view between its loading, success and failure panels and writes
 * the amounts as text. Loading and failure turn the view's own node on, success only swaps the two
 * result panels, and collecting turns the node and both results off.
 */
#include "services/CashRewardView.h"

#include "platform/Node.h"
#include "platform/Text.h"
#include "services/WindfallSDK.h"

#include <cstdio>

namespace {
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

std::string Amount(double cash) {
    char text[32];
    // Rounds to two decimals, so 3.456 becomes "3.46".
    std::snprintf(text, sizeof text, "%.2f", cash);
    return text;
}
} // namespace

void CashRewardView::ShowLoadingPanel(bool flag) {
    // A false flag hides only the loading panel and leaves the view's node on, so a result can
    // follow.
    finishLoad = !flag;
    if (flag) {
        GetNode().SetActive(true);
    }
    Show(LoadingPanel, flag);
}

void CashRewardView::ShowCashReward() {
    Show(FailPanel, false);
    Show(SuccessPanel, true);
    WindfallSDK::UpdateUserInfo({});
}

void CashRewardView::UpdateCashData(const std::string& gainMoney) {
    if (gainMoneyText != nullptr) {
        gainMoneyText->text = "+" + gainMoney;
    }
    WindfallSDK::UpdateUserInfo({});
}

void CashRewardView::InitCashRewardView() {
    if (totalMoneyText != nullptr) {
        totalMoneyText->text = currencySign + Amount(WindfallSDK::GetCash());
    }
}

void CashRewardView::ShowCashRewardFail() {
    GetNode().SetActive(true);
    Show(FailPanel, true);
    Show(SuccessPanel, false);
}

void CashRewardView::CollectCashFinish() {
    GetNode().SetActive(false);
    Show(FailPanel, false);
    Show(SuccessPanel, false);
}
