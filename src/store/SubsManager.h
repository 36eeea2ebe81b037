#pragma once

#include <string>

// The bridge to the maker's subscription library, which keeps the
// subscriptions outside the app.
class SubsManager {
public:
    static constexpr const char* kNativeClass = "com.zorb.companysdk.subs.ZorbSubsManager";

    static SubsManager& Instance();

    // True when the library holds a valid subscription for this store id.
    bool DidSubValid(const std::string& productId) const;
};
