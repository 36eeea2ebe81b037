#pragma once

#include "platform/Component.h"

#include <string_view>

class ShopInitialization;
class Sound;
class UIPanelCtrl;

// The coin reminder: shown when a hint tool is pressed with no free count and
// too few coins. "No" closes it; "Yes" closes it and opens the shop at its coins.
class RemindBuyCoinPanel : public Component {
public:
    static constexpr const char* kTypeName = "RemindBuyCoinPanel";
    std::string_view TypeName() const override { return kTypeName; }
    Sound* sound = nullptr;

    UIPanelCtrl* uiPanelCtrl = nullptr;
    ShopInitialization* shopInitialization = nullptr;

    // The "No" button and the close button.
    void CloseClick();
    // The "Yes" button.
    void BuyClick();

protected:
    void OnEnable() override;
};
