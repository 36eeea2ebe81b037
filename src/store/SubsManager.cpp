/*
 * Forwards subscription calls to the native library by class and method name. The query returns
 * nothing here; it passes an object name and a method name along for the result.
 */
#include "store/SubsManager.h"

#include "platform/Log.h"
#include "platform/MakerNativeSdk.h"
#include "services/CompanySDKInterfaces.h"

bool SubsManager::DidSubValid(const std::string& productId) {
    if (productId.empty()) {
        return false;
    }
    NativeValue answer = MakerNativeSdk::Shared().CallStatic(kNativeClass, "didSubValid", {{"productId", productId}});
    // Only a bool that is true counts; an answer of another type gives a null pointer here and
    // reads as not subscribed.
    const auto* valid = std::get_if<bool>(&answer);
    return valid != nullptr && *valid;
}

void SubsManager::Init(const std::string& configuration, std::map<std::string, std::string> subsIDsDic) {
    Log::Line("SubsManager", "Init");
    SubsIDsDic = std::move(subsIDsDic);
    // Statistics are started before the native library, and only when nothing has started them
    // yet.
    if (!CompanySDKInterfaces::Statistics::DidInit()) {
        CompanySDKInterfaces::Statistics::Init("");
    }
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "init", {{"configuration", configuration}});
    started = true;
}

void SubsManager::QueryAllSubsPurchases() {
    Log::Line("SubsManager", "QueryAllSubsPurchases");
    MakerNativeSdk::Shared().CallStatic(
        kNativeClass, "queryAllSubsPurchases",
        {{"objName", std::string("SubsManager")}, {"methodName", std::string("OnQueryAllSubsPurchasesFinish")}});
}
