#pragma once

#include <map>
#include <string>

// The bridge to the maker's subscription library, which keeps the
// subscriptions outside the app. The app owns the one that starts it.
class SubsManager {
public:
    static constexpr const char* kNativeClass = "com.zorb.companysdk.subs.ZorbSubsManager";

    // True when the library holds a valid subscription for this store id (the library's
    // answer, so any part of the game may ask).
    static bool DidSubValid(const std::string& productId);

    // Start-up: keeps the products ("price1" monthly, "price2" yearly) and starts the library.
    void Init(const std::string& configuration, std::map<std::string, std::string> subsIDsDic);
    // Asks the library for the player's subscriptions.
    void QueryAllSubsPurchases();
    std::map<std::string, std::string> SubsIDsDic;
    bool started = false;
};
