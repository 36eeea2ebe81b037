#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

// Moves a panel for notched phones and for the banner ad strip. A top panel
// drops below the notch; any other panel rises above the home indicator (and
// a mask panel further still), and sits lower while no banner is shown.
class UICustomFit : public Component {
public:
    static constexpr const char* kTypeName = "UICustomFit";
    std::string_view TypeName() const override { return kTypeName; }

    bool upPanel = true;
    bool maskPanel = false;
    Vector2 oriLocalPos;

    // Every live instance. Process-wide: the banner's appearance refits every screen's lists.
    static inline std::vector<UICustomFit*> UICustomFitList;

    // The device models with a notch.
    static bool IsNotchedModel(const std::string& model);
    // Whether the banner ad strip is on screen now.
    static bool BannerStripInUse();

    void UpdateCustomFit();
    static void UpdateCustomFitList();

protected:
    void Awake() override;
    void OnDestroy() override;
};
