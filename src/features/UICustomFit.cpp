/*
 * Shifts a panel once on waking for notched phones, then places it again for the banner strip on
 * request. Awake records the already shifted position as the base and joins the shared list;
 * UpdateCustomFitList walks that list, and each refit starts from the base, so repeated refits do
 * not add up.
 */
#include "features/UICustomFit.h"

#include "platform/Device.h"
#include "platform/Node.h"
#include "progression/GameManager.h"

#include <algorithm>
#include <array>

namespace {
constexpr float kNotchDrop = 55.0f;
constexpr float kHomeIndicatorRise = 65.0f;
constexpr float kMaskRise = 130.0f;
constexpr float kNoBannerDrop = 100.0f;

// Raises the bottom edge of a rectangle, keeping its top edge.
void RaiseBottomEdge(RectTransform& rect, float amount) {
    // Shrinking about the pivot also lowers the top edge, which the shift makes up: with pivot 0.5
    // and 65, the height loses 65 and the position rises 32.5.
    rect.sizeDelta.y -= amount;
    rect.anchoredPosition.y += amount * (1.0f - rect.pivot.y);
}
} // namespace

bool UICustomFit::IsNotchedModel(const std::string& model) {
    static constexpr std::array<std::string_view, 9> kModels{"iPhone10,3", "iPhone10,6", "iPhone11,8",
                                                             "iPhone11,2", "iPhone11,6", "iPhone12,1",
                                                             "iPhone12,3", "iPhone12,5", "iPhone12,8"};
    return std::find(kModels.begin(), kModels.end(), model) != kModels.end();
}

bool UICustomFit::BannerStripInUse() {
    const GameManager& manager = GameManager::Instance();
    return manager.isScreenSupportBanner() && (manager.getLanguageType() != 4 || manager.IsUserA()) &&
           manager.UnlockLevel() > 10 && manager.RemoveADStatus() == 0;
}

void UICustomFit::Awake() {
    RectTransform& rect = GetNode().Rect();
    if (IsNotchedModel(Device::Model())) {
        if (upPanel) {
            rect.anchoredPosition.y -= kNotchDrop;
        } else {
            RaiseBottomEdge(rect, kHomeIndicatorRise);
            if (maskPanel) {
                // Adds to the first rise, so a mask panel's bottom edge ends 195 units up.
                RaiseBottomEdge(rect, kMaskRise);
            }
        }
    }
    oriLocalPos = rect.anchoredPosition;
    UICustomFitList.push_back(this);
}

void UICustomFit::OnDestroy() {
    // The list outlives the component, and the next refit would follow a pointer left in it.
    std::erase(UICustomFitList, this);
}

void UICustomFit::UpdateCustomFit() {
    if (upPanel) {
        return;
    }
    Vector2 position = oriLocalPos;
    if (!BannerStripInUse()) {
        position.y -= kNoBannerDrop;
    }
    GetNode().Rect().anchoredPosition = position;
}

void UICustomFit::UpdateCustomFitList() {
    for (UICustomFit* fit : UICustomFitList) {
        fit->UpdateCustomFit();
    }
}
