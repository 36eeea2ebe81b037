/*
 * Raises the node by kRise once, on top of its authored position.
 */
#include "features/SafeAreaLift.h"

#include "platform/Node.h"
#include "progression/CurrentGameData.h"

void SafeAreaLift::Awake() {
    if (CurrentGameData::IsIphoneXDevice()) {
        GetNode().Rect().anchoredPosition.y += kRise;
    }
}
