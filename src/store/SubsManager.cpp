#include "store/SubsManager.h"

#include "platform/MakerNativeSdk.h"

SubsManager& SubsManager::Instance() {
    static SubsManager instance;
    return instance;
}

bool SubsManager::DidSubValid(const std::string& productId) const {
    if (productId.empty()) {
        return false;
    }
    NativeValue answer = MakerNativeSdk::Shared().CallStatic(kNativeClass, "didSubValid", {{"productId", productId}});
    const auto* valid = std::get_if<bool>(&answer);
    return valid != nullptr && *valid;
}
