/*
 * Turns typed C++ calls into named static calls on the maker's native classes, made through the
 * shared MakerNativeSdk. Methods and arguments are named by strings, so the compiler cannot check
 * their spelling. Getters unpack the variant that comes back and fall back to an empty string, 0
 * or false when it holds another type. The only state kept here is the flag that Statistics::Init
 * raises; the uploads do not test it, and DidInit lets a caller ask.
 */
#include "services/CompanySDKInterfaces.h"

#include "platform/MakerNativeSdk.h"

namespace {
// Records that Init made its native call, not that the native side succeeded, since the answer is
// dropped.
bool didInit = false;

// Fixes the native class for the Statistics methods, so each supplies just a method name and its
// arguments. Whatever the native side answers is discarded.
void CallStatistics(const std::string& method, std::vector<NativeArgument> arguments) {
    MakerNativeSdk::Shared().CallStatic(CompanySDKInterfaces::Statistics::kNativeClass, method, arguments);
}
} // namespace

bool CompanySDKInterfaces::Statistics::DidInit() {
    return didInit;
}

void CompanySDKInterfaces::Statistics::Init(const std::string& appid) {
    // The native service knows its app id from its own configuration.
    (void)appid;
    // The flag goes up only after this call returns, so DidInit still says false while it runs. A
    // second Init makes the native call again.
    CallStatistics("init", {});
    didInit = true;
}

void CompanySDKInterfaces::Statistics::EnableLog(bool enable) {
    CallStatistics("enableLog", {{"enable", enable}});
}

void CompanySDKInterfaces::Statistics::Upload19Statistics(bool isNewUser, const std::string& channel) {
    // Unlike the other uploads, this one passes no function id.
    CallStatistics("upload19Statistics", {{"isNewUser", isNewUser}, {"channel", channel}});
}

void CompanySDKInterfaces::Statistics::Upload59Statistics(int funID, const std::string& statisticsObject,
                                                          const std::string& operationCode, int result,
                                                          const std::string& entrance, const std::string& position,
                                                          const std::string& assObj, const std::string& remarks,
                                                          const std::string& orderType, const std::string& tab) {
    // All ten fields go out on every call, empty ones included, so the native side gets the same
    // set of names each time.
    CallStatistics("upload59Statistics", {{"funID", funID},
                                          {"statisticsObject", statisticsObject},
                                          {"operationCode", operationCode},
                                          {"result", result},
                                          {"entrance", entrance},
                                          {"position", position},
                                          {"assObj", assObj},
                                          {"remarks", remarks},
                                          {"orderType", orderType},
                                          {"tab", tab}});
}

// Reports several objects as one record: {"a", "b", "c"} becomes "a#b#c". An empty list gives an
// empty string and is still reported. The objects go in unescaped, so '#' is reserved as the
// separator.
void CompanySDKInterfaces::Statistics::Upload59Statistics(int funID, const std::vector<std::string>& statisticsObject,
                                                          const std::string& operationCode, int result,
                                                          const std::string& entrance, const std::string& position,
                                                          const std::string& assObj, const std::string& remarks,
                                                          const std::string& orderType, const std::string& tab) {
    std::string joined;
    for (std::size_t i = 0; i < statisticsObject.size(); ++i) {
        // The separator goes before every entry but the first, so none trails. An empty entry
        // keeps its place: {"a", "", "c"} gives "a##c".
        if (i > 0) {
            joined += '#';
        }
        joined += statisticsObject[i];
    }
    // joined is a std::string, so this picks the overload above and does not call itself.
    Upload59Statistics(funID, joined, operationCode, result, entrance, position, assObj, remarks, orderType, tab);
}

void CompanySDKInterfaces::Statistics::Upload101Statistics(int funID, const std::string& operationCode,
                                                           const std::string& statisticsObject,
                                                           const std::string& entrance, const std::string& tabId,
                                                           bool success) {
    // success travels as a bool, whereas Upload59Statistics sends its result as an int.
    CallStatistics("upload101Statistics", {{"funID", funID},
                                           {"operationCode", operationCode},
                                           {"statisticsObject", statisticsObject},
                                           {"entrance", entrance},
                                           {"tabId", tabId},
                                           {"success", success}});
}

// The native method takes the tab before the entrance.
void CompanySDKInterfaces::Statistics::Upload103Statistics(int funID, const std::string& operationCode,
                                                           const std::string& statisticsObject,
                                                           const std::string& entrance, const std::string& tabId) {
    // Each value stays paired with its own name, so only the order in the list differs; the C++
    // parameters keep entrance before tabId, as in Upload101Statistics.
    CallStatistics("upload103Statistics", {{"funID", funID},
                                           {"operationCode", operationCode},
                                           {"statisticsObject", statisticsObject},
                                           {"tabId", tabId},
                                           {"entrance", entrance}});
}

void CompanySDKInterfaces::Statistics::Upload105Statistics(int funID, const std::string& operationCode,
                                                           const std::string& statisticsObject,
                                                           const std::string& entrance, const std::string& tabId,
                                                           const std::string& relatedObject, const std::string& adid) {
    // Keeps the order of Upload103Statistics, tabId ahead of entrance, then adds relatedObject and
    // adid. Every parameter after funID is a string, so arguments swapped by a caller still
    // compile.
    CallStatistics("upload105Statistics", {{"funID", funID},
                                           {"operationCode", operationCode},
                                           {"statisticsObject", statisticsObject},
                                           {"tabId", tabId},
                                           {"entrance", entrance},
                                           {"relatedObject", relatedObject},
                                           {"adid", adid}});
}

// Has no effect here: the id is neither stored nor passed on, and Upload105Statistics takes its
// funID from the caller.
void CompanySDKInterfaces::Statistics::SetProtocol105IdForiOS(int protocol105Id) {
    (void)protocol105Id;
}

// Lowers just the C++ flag and makes no native call, so whatever the native service has set up
// stays as it is.
void CompanySDKInterfaces::Statistics::ResetForTests() {
    didInit = false;
}

void CompanySDKInterfaces::BuySDK::Init(int funId, const std::string& cid, const std::string& productKey,
                                        const std::string& accessKey, bool isOldUserWithoutBuySDK) {
    // cid travels as a string here, while ABTest::Init sends it as an int.
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "init",
                                        {{"funId", funId},
                                         {"cid", cid},
                                         {"productKey", productKey},
                                         {"accessKey", accessKey},
                                         {"isOldUserWithoutBuySDK", isOldUserWithoutBuySDK}});
}

std::string CompanySDKInterfaces::BuySDK::GetChannel() {
    NativeValue answer = MakerNativeSdk::Shared().CallStatic(kNativeClass, "getChannel", {});
    // get_if gives null instead of throwing when the answer holds something other than a string.
    // The pointer leads into the local answer, so the text is copied out on return.
    if (const auto* text = std::get_if<std::string>(&answer)) {
        return *text;
    }
    return "";
}

int CompanySDKInterfaces::BuySDK::GetUserType() {
    NativeValue answer = MakerNativeSdk::Shared().CallStatic(kNativeClass, "getUserType", {});
    // Nothing is converted: an answer holding the string "2" yields 0, which a caller cannot tell
    // from a real 0.
    if (const auto* number = std::get_if<int>(&answer)) {
        return *number;
    }
    return 0;
}

void CompanySDKInterfaces::BuySDK::SetDebugMode() {
    // The capital S is part of the name sent, unlike the lower-case start of setAFDebugLog.
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "SetDebugMode", {});
}

void CompanySDKInterfaces::BuySDK::SetAFDebugLog(bool enable) {
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "setAFDebugLog", {{"enable", enable}});
}

void CompanySDKInterfaces::ABTest::Init(int cid, int cid2) {
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "init", {{"cid", cid}, {"cid2", cid2}});
}

void CompanySDKInterfaces::ABTest::Fetch(const std::string& callbackObject, const std::string& callbackMethod,
                                         const std::vector<int>& sids, int userType, const std::string& channel) {
    // The string "fectch" is the method name sent to the native side, so changing it asks for
    // another method. The callback travels as two plain names, not as a function pointer, so the
    // compiler cannot check that its target exists.
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "fectch",
                                        {{"objName", callbackObject},
                                         {"methodName", callbackMethod},
                                         {"sids", sids},
                                         {"userType", userType},
                                         {"channel", channel}});
}

bool CompanySDKInterfaces::ABTest::ContainsKey(const std::string& key) {
    NativeValue answer = MakerNativeSdk::Shared().CallStatic(kNativeClass, "containsKey", {{"key", key}});
    const auto* flag = std::get_if<bool>(&answer);
    // False covers both a real false and an answer that is not a bool. The null test must come
    // first, as it guards the dereference.
    return flag != nullptr && *flag;
}

std::string CompanySDKInterfaces::ABTest::GetStringCfgValue(const std::string& key) {
    NativeValue answer = MakerNativeSdk::Shared().CallStatic(kNativeClass, "getStringCfgValue", {{"key", key}});
    if (const auto* text = std::get_if<std::string>(&answer)) {
        return *text;
    }
    // An empty result can also be a value that is itself empty; ContainsKey asks about the key
    // separately.
    return "";
}

void CompanySDKInterfaces::ABTest::EnableLog(bool enable) {
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "enableLog", {{"enable", enable}});
}

void CompanySDKInterfaces::Subscription::EnableLog(bool enable) {
    // Sent as setShowLog, where Statistics and ABTest send enableLog; the argument is still named
    // enable.
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "setShowLog", {{"enable", enable}});
}
