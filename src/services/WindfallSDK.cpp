#include "services/WindfallSDK.h"

#include "platform/MakerNativeSdk.h"
#include "services/CompanySDKInterfacesWindfall.h"

void WindfallSDK::OpenDetail(const std::function<void()>& onWindfallExit) {
    MakerNativeSdk::Shared().CallStatic(CompanySDKInterfacesWindfall::kNativeClass, "openDetail", {});
    openedScreens.emplace_back("openDetail");
    if (onWindfallExit) {
        onWindfallExit();
    }
}
