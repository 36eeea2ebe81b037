#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>

class Node;
class Text;

// The win panel's cash view: a loading panel while the cash library answers,
// then the amount paid or a failure.
class CashRewardView : public Component {
public:
    static constexpr const char* kTypeName = "CashRewardView";
    std::string_view TypeName() const override { return kTypeName; }

    Node* LoadingPanel = nullptr;
    Node* FailPanel = nullptr;
    Node* SuccessPanel = nullptr;
    Text* gainMoneyText = nullptr;
    Text* totalMoneyText = nullptr;
    std::string currencySign = "$";
    bool finishLoad = true;

    void ShowLoadingPanel(bool flag);
    void ShowCashReward();
    void UpdateCashData(const std::string& gainMoney);
    void InitCashRewardView();
    void ShowCashRewardFail();
    void CollectCashFinish();
};
