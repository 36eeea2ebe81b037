/*
 * Raises its node once, on waking, when the device check passes.
 */
#include "features/UICustomerForMask.h"

#include "platform/Node.h"
#include "progression/CurrentGameData.h"

void UICustomerForMask::Awake() {
    if (CurrentGameData::IsIphoneXDevice()) {
        GetNode().Rect().anchoredPosition.y += kRise;
    }
}
