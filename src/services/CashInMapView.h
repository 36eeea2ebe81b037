#pragma once

#include "platform/Component.h"

#include <string_view>

// The cash balance view. For now it is told when to show the balance; the
// balance itself comes with the cash rewards.
class CashInMapView : public Component {
public:
    static constexpr const char* kTypeName = "CashInMapView";
    std::string_view TypeName() const override { return kTypeName; }

    bool cashShown = false;
    void ShowCash(bool show) { cashShown = show; }
};
